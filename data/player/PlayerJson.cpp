/*
 * Explicitly instantiates the JSON reading and writing templates for these types, so that code
 * which sees only their declarations can link against them.
 */
#include "data/json/JsonMapping.h"
#include "data/player/Player.h"

namespace Vantrel::Data
{

template Player FromJson<Player>(std::string_view);
template std::string ToJson(const Player&);

// What messages carry as embedded JSON.
template DaoGuoItem FromJson<DaoGuoItem>(std::string_view);
template std::string ToJson(const DaoGuoItem&);
template MingGeItem FromJson<MingGeItem>(std::string_view);
template std::string ToJson(const MingGeItem&);
template ShiDaoLog FromJson<ShiDaoLog>(std::string_view);
template std::string ToJson(const ShiDaoLog&);

}
