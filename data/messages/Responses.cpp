/*
 * Instantiates the byte conversions of every response record in one place and turns a response
 * type into its name.
 */
#include "data/messages/Responses.h"

#include "data/messages/codec/ModelCodec.h"

namespace Vantrel::Data
{

std::string ToString(ResponseType type)
{
    return GetEnumName<static_cast<int>(ResponseType::CuiLianMingGeBuffItem)>(type);
}

// Model's functions are defined in the codec header, so a record without a line here compiles
// elsewhere but does not link.
template class Model<CommonResponseModel>;
template class Model<OfflineRewardResponseModel>;
template class Model<ExpResponseModel>;
template class Model<PlayerUpgradeResponseModel>;
template class Model<LogEventsResponseModel>;
template class Model<RankingResponseModel>;
template class Model<TianDaoGiftsResponseModel>;
template class Model<LocationPopulationResponseModel>;
template class Model<LocationZhongZuResponseModel>;
template class Model<BattleResponseModel>;
template class Model<ShiDaoStatusResponseModel>;
template class Model<DaoGuoResponseModel>;
template class Model<WorldBossStatusResponseModel>;
template class Model<WorldBossLogResponseModel>;
template class Model<MingGeItemResponseModel>;
template class Model<MingGeItemChongZhuResponse>;

}
