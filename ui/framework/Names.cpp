#include "ui/framework/Names.h"

#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

#include <algorithm>

namespace Vantrel::Client::Names
{

using namespace Data;

std::string GetLunHuiName(const std::vector<int>& lunHuiIds)
{
    const LunHuiData* row = FindById(GameData::Instance.LunHuis, lunHuiIds.empty() ? -1 : std::ranges::max(lunHuiIds));
    return row ? Helper::GetColoredText(row->Name, row->ColorId) : "";
}

std::string Stack(const std::string& first, const std::string& second)
{
    return first.empty() ? second : first + Helper::NewLine + second;
}

}
