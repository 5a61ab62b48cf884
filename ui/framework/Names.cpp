/*
 * Builds display names by wrapping plain text in colour, with an empty string where there is no
 * name.
 */
#include "ui/framework/Names.h"

#include "ui/framework/BaseUI.h"

#include <algorithm>

namespace Vantrel::Client::Names
{

using namespace Data;

std::string GetStagedName(const std::string& name, int stage)
{
    return Helper::GetColoredText(name + "【" + UI::BaseUI::GetLevelName(stage, UI::LevelType::Jie) + "】", stage);
}

std::string GetLunHuiName(const std::vector<int>& lunHuiIds)
{
    // The ids {2, 5} look up row 5, and an empty list looks up -1.
    const LunHuiData* row = FindById(GameData::Instance.LunHuis, lunHuiIds.empty() ? -1 : std::ranges::max(lunHuiIds));
    return row ? GetColoredName(*row) : "";
}

std::string Stack(const std::string& first, const std::string& second)
{
    // Only `first` is tested, so an empty `second` still adds the line break.
    return first.empty() ? second : first + Helper::NewLine + second;
}

}
