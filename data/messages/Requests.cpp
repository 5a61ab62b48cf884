/*
 * Instantiates the byte conversions of each request record and turns request types into names; a
 * record missing from the list would compile elsewhere but not link.
 */
#include "data/messages/Requests.h"

#include "data/messages/codec/ModelCodec.h"

namespace Vantrel::Data
{

std::string ToString(RequestType type)
{
    return GetEnumName<static_cast<int>(RequestType::ShengJieMingGe)>(type);
}

template class Model<CommonRequestModel>;
template class Model<AuthenticateRequestModel>;
template class Model<RegisterRequestModel>;
template class Model<ResetPasswordRequestModel>;
template class Model<SetPassword2RequestModel>;
template class Model<ResetPasswordByPwd2RequestModel>;

}
