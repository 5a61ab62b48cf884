/*
 * Finds a row of the game data by the location's id and wraps its name in that row's colour; the
 * joined name needs the id in both tables, so a gap in either one throws.
 */
#include "client/LocationNames.h"

#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

namespace Vantrel::Client::Names
{

using namespace Data;

std::string GetLocationName(int locationId)
{
    const auto& location = GetById(GameData::Instance.Locations, locationId);
    return Helper::GetColoredText(location.Name, location.ColorId);
}

std::string GetDaoXinName(int locationId)
{
    const auto& daoXin = GetById(GameData::Instance.DaoXins, locationId);
    return Helper::GetColoredText(daoXin.Name, daoXin.ColorId);
}

std::string GetTianDaoName(int locationId)
{
    return GetLocationName(locationId) + Helper::DotSplitter + GetDaoXinName(locationId);
}

}
