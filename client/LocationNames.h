#pragma once

#include <string>

// The coloured names that belong to a location. Each throws for an id that the game data lacks.
namespace Vantrel::Client::Names
{

std::string GetLocationName(int locationId);

/// The name of a location's great dao.
std::string GetDaoXinName(int locationId);

/// Both names, with a dot between them.
std::string GetTianDaoName(int locationId);

}
