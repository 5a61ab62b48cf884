#pragma once

#include "client/LocationNames.h"
#include "data/helper/Helper.h"

#include <string>
#include <vector>

// The coloured names that several screens show.
namespace Vantrel::Client::Names
{

/// The name of a row of the game data, in the row's colour.
std::string GetColoredName(const auto& row)
{
    return Data::Helper::GetColoredText(row.Name, row.ColorId);
}

/// Such as "庚金剑气【五阶】", in the colour of that stage.
std::string GetStagedName(const std::string& name, int stage);

/// The name of the highest of these reincarnations; empty when the game data has no such row.
std::string GetLunHuiName(const std::vector<int>& lunHuiIds);

/// `second` on a line below `first`, or alone when `first` is empty.
std::string Stack(const std::string& first, const std::string& second);

}
