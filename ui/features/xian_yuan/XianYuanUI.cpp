/*
 * Shows the player's immortal fate, the places found, the running exploration and the sweeps, and
 * sends the daily draw. The rows of the lands are filled once in StartCore and look after
 * themselves, while messages redraw the figures around them. An exploration answer may raise
 * showFailedMessage, which the next redraw turns into a visible hint and clears.
 */
#include "ui/features/xian_yuan/XianYuanUI.h"

#include "ui/features/reward/RewardUI.h"
#include "ui/features/xian_yuan/XianYuanItemUI.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/widgets/ProgressBarUI.h"

namespace Vantrel::Client::UI
{

namespace
{

/// The places found, out of all that there are.
std::string GetPlaceProgress(const XianYuan& xianYuan)
{
    // The first number adds up the player's lands, the second all lands of the game data, begun or
    // not: 2 and 1 places found in lands of 5, 4 and 6 give 3/15.
    int found = 0;
    for (const auto& land : xianYuan.Items)
        found = Add(found, land->MadeItems);
    std::size_t all = 0;
    for (const XianYuanData& row : GameData::Instance.XianYuans)
        all += row.SubItems.size();
    return fmt::format("{}/{}", found, all);
}

}

void XianYuanUI::StartCore()
{
    progressBar = AttachUIToChild<ProgressBarUI>("ProgressBar");
    OnClick("ButtonXianYuan", XianYuanClick);
    OnClick("ButtonReward", [] { UIManagerAdaptor::ShowUI<RewardUI>(); });
    FormatText("TextDescription",
               Helper::GetColoredText(fmt::format("{}-{}", player->XianYuan.Min, player->XianYuan.Max), Colors::Green));
    FillUnlockableList<XianYuanItemUI>("ScrollViewVertical/Viewport/Content", "xianYuanData",
                                       GameData::Instance.XianYuans);

    RedrawOn(Messages::RETREIVEGIFT, Messages::XIANYUANCHANGED, Messages::DAOYINCHANGED, Messages::SWEEPFUDISTATUS,
             Messages::EXPLOREFUDI);
    // Times explored still on record after an answer count as a failure. The |= keeps the flag
    // through further answers until a redraw has shown it.
    OnValue(Messages::EXPLOREFUDI, [this](int id) {
        const auto land = FindById(player->XianYuan.Items, id);
        showFailedMessage |= land && land->ExploredTimes > 0;
    });
    // Both requests go out after the handlers are registered, so the answers find them in place.
    SendCommonRequest(RequestType::FudiStatus);
    SendCommonRequest(RequestType::SweepFudiStatus);
}

void XianYuanUI::UpdateCore()
{
    const auto giftLabel = Require<Text>("ButtonReward/Text");
    const std::size_t gifts = player->TianDaoGifts.size();
    // Built from the template text each time, because adding to the shown text would pile up the
    // counts, as in (2)(3).
    giftLabel.SetText(giftLabel.GetTemplateText() + (gifts == 0 ? "" : fmt::format("({})", gifts)));
    ShowExploration();

    const XianYuan& xianYuan = player->XianYuan;
    SetText("TextXianYuan", xianYuan.Total);
    SetText("TextPlace", GetPlaceProgress(xianYuan));
    SetText("ButtonXianYuan/TextCount",
            fmt::format("({}/{})", xianYuan.Count, GameData::Instance.CommonConfig.DailyXianYuanCount));
    SetText("TextSweepStatus",
            fmt::format("{}/{}", xianYuan.SweepTasks.size(), player->ShenHun.TaskCountConfig.SweepFuDi));
}

void XianYuanUI::ShowExploration()
{
    // The exchange shows the hint for this redraw and clears the flag, so the next redraw hides it
    // again.
    SetVisible("PanelPlace/TextDescription", std::exchange(showFailedMessage, false));
    const std::optional<VantrelTask>& task = player->XianYuan.ExploreTask;
    // Without a task there is no land to look up, and the duration is 0.
    const double hours = task ? GetById(GameData::Instance.XianYuans, task->Id).ExploreHours : 0;
    // Hours become milliseconds before the player's time ratio is applied: 2 hours are 7200000.
    // The callback asks for the exploration status again.
    UpdateProgressBar(*progressBar, task, player->GetMillisecondsByTimeRatio(hours * 3600 * 1000),
                      [] { SendCommonRequest(RequestType::FudiStatus); });
}

void XianYuanUI::XianYuanClick()
{
    // With a daily count of 5, a draw at Count 4 is sent and one at Count 5 gets the warning.
    // Players of the test group may go on drawing.
    if (player->XianYuan.Count < GameData::Instance.CommonConfig.DailyXianYuanCount || player->IsTestGroup)
        SendCommonRequest(RequestType::GetXianYuan);
    else
        Warn("没有获得任何仙缘，每百年增加1次机缘");
}

}
