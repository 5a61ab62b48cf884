/*
 * Sums up the active fate grids and the held souls, lists a forge for each location, and leads to
 * the pages for grids and souls. The summaries are built from the player's data on every redraw,
 * so each message that can change them is registered in StartCore. The automatic mode is switched
 * here, but the forge rows read it for themselves when clicked.
 */
#include "ui/features/ming_ge/MingGeUI.h"

#include "data/player/Stacks.h"
#include "data/rules/DataValidation.h"
#include "ui/features/ming_ge/MingGeContainerUI.h"
#include "ui/features/ming_ge/MingGeMainItemUI.h"
#include "ui/features/ming_hun/MingHunUI.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

namespace
{

/// Four names on the first line and the rest on a second, or `none` without any.
std::string Summarize(const std::vector<std::string>& names, const char* none)
{
    constexpr int FirstLine = 4;
    if (names.empty())
        return none;
    // Returning here also keeps begin() + FirstLine below from passing the end. Six names give
    // four on the first line and two on the second.
    if (std::ssize(names) < FirstLine)
        return Join(names, "|");
    const auto rest = names.begin() + FirstLine;
    return Join({names.begin(), rest}, "|") + Helper::NewLine + Join({rest, names.end()}, "|");
}

std::string BuildMingGeSummary(const MingGe& mingGe)
{
    std::vector<std::string> names;
    // At most one name comes from each location, its first active grid; a location without one
    // adds nothing.
    for (const auto& location : mingGe.Items)
        if (const auto active = FindIf(location->Items, [](const MingGeItem& grid) { return grid.IsActive; }))
            names.push_back(active->SummaryName);
    return Summarize(names, "暂无激活命格");
}

std::string BuildMingHunSummary(const MingGe& mingGe)
{
    std::vector<std::string> names;
    for (const auto& [locationId, stacks] : mingGe.MingHunLocations)
    {
        const LocationData& location = GetById(GameData::Instance.Locations, locationId);
        // Each entry is the location's name and its count of souls, in the location's colour.
        names.push_back(
            Helper::GetColoredText(fmt::format("{}·{}", location.Name, CountStacked(stacks)), location.ColorId));
    }
    return Summarize(names, "暂无命魂");
}

}

void MingGeUI::StartCore()
{
    OnClick("ButtonAuto", [this] { ChangeAutoStatus(); });
    OnClick("ButtonMingGe", [] { UIManagerAdaptor::ShowUI<MingGeContainerUI>(); });
    OnClick("ButtonMingHun", [] { UIManagerAdaptor::ShowUI<MingHunUI>(); });
    FillForEachPlayer(
        [this] { FillList<MingGeMainItemUI>("ScrollViewVertical/Viewport/Content", "item", player->MingGe.Items); });
    RedrawOn(Messages::AUTOZHUZAOSTATUS, Messages::MINGGEACTIVE, Messages::MINGHUNCHANGED, Messages::MINGGESTATUS,
             Messages::MINGGERONGLIAN, Messages::MINGGECHONGZHU);
    // Sent after the handlers are registered, so that the page is listening when the answer comes.
    SendCommonRequest(RequestType::ZhuZaoMingGeStatus);
}

void MingGeUI::UpdateCore()
{
    SetText("ButtonAuto/Text", player->MingGe.AutoZhuZaoStatus ? "关闭自动" : "开启自动");
    SetText("TextMingGeSummary", BuildMingGeSummary(player->MingGe));
    SetText("TextMingHunSummary", BuildMingHunSummary(player->MingGe));
}

void MingGeUI::ChangeAutoStatus()
{
    // Checked before the prompt, so a player who may not switch is told at once and is not asked
    // to confirm.
    if (!Check(DataValidation::ValidateAutoZhuZaoMingGeStatus(*player)))
        return;
    // The prompt describes the change away from the current status, and the request itself names
    // no wanted status.
    Confirm(player->MingGe.AutoZhuZaoStatus ? "关闭自动铸造后，可以使用单次铸造命格"
                                            : "开启自动铸造后，可以自动铸造命格",
            [] { SendCommonRequest(RequestType::AutoZhuZaoMingGeStatus); });
}

}
