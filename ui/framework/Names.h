#pragma once

#include <string>
#include <vector>

// The coloured names that several screens show.
namespace Vantrel::Client::UI::Names
{

/// The name of a location; throws for an id that the game data lacks.
std::string GetLocationName(int locationId);

/// The name of a location and, after a dot, that of its great dao.
std::string GetTianDaoName(int locationId);

/// The name of the highest of these reincarnations; empty when the game data has no such row.
std::string GetLunHuiName(const std::vector<int>& lunHuiIds);

/// `second` on a line below `first`, or alone when `first` is empty.
std::string Stack(const std::string& first, const std::string& second);

}
