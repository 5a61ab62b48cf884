#pragma once

#include "client/LocationNames.h"

#include <string>
#include <vector>

// The coloured names that several screens show.
namespace Vantrel::Client::Names
{

/// The name of the highest of these reincarnations; empty when the game data has no such row.
std::string GetLunHuiName(const std::vector<int>& lunHuiIds);

/// `second` on a line below `first`, or alone when `first` is empty.
std::string Stack(const std::string& first, const std::string& second);

}
