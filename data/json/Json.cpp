/*
 * Instantiates the JSON functions for lists of `int`, for other sources to link.
 */
#include "data/json/JsonMapping.h"

namespace Vantrel::Data
{

template std::vector<int> FromJson<std::vector<int>>(std::string_view);
template std::string ToJson<std::vector<int>>(const std::vector<int>&);

}
