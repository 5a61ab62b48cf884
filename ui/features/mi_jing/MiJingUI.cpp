/*
 * Runs the meditation page on top of GanWuUI, with the secret practice and the way to the
 * forbidden lands. UpdateCore follows the player's MiJingTask: while its StartTime is set, a
 * repeat calls UpdateTime to advance the shown time, and otherwise the repeat is removed.
 * FillContent keeps the land list and its bonuses apart from that, and runs again when lands or
 * reputation change.
 */
#include "ui/features/mi_jing/MiJingUI.h"

#include "host/services/Utility.h"
#include "ui/features/jin_di/JinDiUI.h"
#include "ui/features/mi_jing/MiJingItemUI.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char ClockKey[] = "updateYears";
/// The levels that one secret practice asks for.
constexpr int MiXiuLevels = 20;

double GetMaxSeconds()
{
    return GameData::Instance.CommonConfig.MiJingMaxHours * 3600;
}

std::string GetMaxYears()
{
    // The format drops trailing zeros: 36,000 seconds at a YearScale of 600 read "60", and 1,500
    // read "2.5".
    return fmt::format("{:.15g}", GetMaxSeconds() / GameData::Instance.CommonConfig.YearScale);
}

/// The meditation that the server has credited, which leaves out the running one.
int GetCreditedSeconds(const Player& player)
{
    // TotalTimes is in milliseconds, and a part of a second is dropped.
    return player.MiJingTask.TotalTimes / 1000;
}

}

void MiJingUI::StartCore()
{
    // This override replaces the base's, so GanWuUI's own setup has to be called explicitly, as in
    // UpdateCore.
    GanWuUI::StartCore();
    OnClick("ButtonBiGuan", [] {
        // The task is read at the click, so one button both starts and stops without being bound
        // again.
        SendCommonRequest(player->MiJingTask.StartTime != 0 ? RequestType::StopMiJing : RequestType::StartMiJing);
    });
    OnClick("ButtonMiXiu", MiXiuClick);
    OnClick("ButtonJinDi", JinDiClick);
    SetVisible("ButtonMiXiu", player->IsInLunHui());
    SetVisible("ButtonJinDi", player->Level >= JinDi::ActivedLevel && player->ZhongZu.Id > 0);

    RedrawOn(Messages::MIJINGSTATUSCHANGED);
    for (const std::string_view event : {Messages::TIANZHAOJINDI, Messages::SHENGWANGCHANGED})
        On(event, [this] { FillContent(); });
    On(Messages::AUTOPRACTICE, [this] { AutoPracticeCallBack(); });
    AutoPracticeCallBack();
    SendCommonRequest(RequestType::GetMiJingStatus);
    FillForEachPlayer([this] { FillContent(); });
}

void MiJingUI::UpdateCore()
{
    GanWuUI::UpdateCore();
    const bool isMeditating = player->MiJingTask.StartTime != 0;
    ShowTime(GetCreditedSeconds(*player));
    // The key is how UpdateTime and a later redraw find this repeat to remove it.
    if (isMeditating)
        AddRepeat(ClockKey, [this] { UpdateTime(); }, 1);
    else
        RemoveRepeat(ClockKey);
    SetText("ButtonBiGuan/Text", isMeditating ? "中止" : "冥想");
    FormatText("TextDescription", GetMaxYears());
    SetText("TextWuXing", player->WuXing);
}

void MiJingUI::FillContent()
{
    const int layers = player->JinDi.TaotalTiaoZhanCount;
    // 250 beaten layers read as 2.5% for time and 25% for luck.
    SetText("TextJinDi", fmt::format("时间-{:.15g}% | 幸运+{:.15g}%", layers * 0.01, layers * 0.1));
    const Node list = ClearList("PanelContent/ScrollViewVertical/Viewport/Content");
    for (const auto& land : player->JinDi.Items)
        if (land->TiaoZhanLevel > 0)
            CreateChildUIFromTemplate<MiJingItemUI>(list, {{"jinDi", land}});
}

void MiJingUI::ShowTime(double seconds) const
{
    const int years = Divide(GetCreditedSeconds(*player), GameData::Instance.CommonConfig.YearScale);
    SetText("TextTime", fmt::format("{}/{} ({})", years, GetMaxYears(), Helper::GetTimeFormat(seconds)));
}

void MiJingUI::UpdateTime()
{
    // A relogin may bring a player who no longer meditates.
    if (player->MiJingTask.StartTime == 0)
        return NeedUpdateUI();
    // Timestamps are in milliseconds. A start 90,500 ms ago gives 90 seconds, and 600 credited
    // ones make 690.
    const std::int64_t running = Subtract(Utility::GetTimestamp(), player->MiJingTask.StartTime) / 1000;
    const auto seconds = static_cast<double>(running + GetCreditedSeconds(*player));
    // Past the maximum the clock has nothing more to count, so it stops, and the clamp below
    // leaves the maximum on show.
    if (seconds > GetMaxSeconds())
        RemoveRepeat(ClockKey);
    ShowTime(std::min(seconds, GetMaxSeconds()));
}

void MiJingUI::AutoPracticeCallBack()
{
    AddCountDownComponent(player->AutoUpgradeTimestamp, GameData::Instance.CommonConfig.AutoUpgradeTime,
                          Require<Text>("ButtonMiXiu/Text"));
}

void MiJingUI::MiXiuClick()
{
    // The button's visibility is set only in StartCore, so the state is checked again at the
    // click.
    if (!player->IsInLunHui())
        return Warn("秘修仅在轮回开启");
    const std::int64_t elapsed = Subtract(Utility::GetTimestamp(), player->AutoUpgradeTimestamp);
    const std::int64_t remaining = Subtract(GameData::Instance.CommonConfig.AutoUpgradeTime, elapsed);
    // Exactly 0 still counts as waiting. With an AutoUpgradeTime of 60,000 and 45,500 elapsed,
    // 14,500 remain and the warning names 14 seconds.
    if (remaining < 0)
        return SendCommonRequest(RequestType::AutoPractice, MiXiuLevels);
    const std::int64_t seconds = remaining / 1000;
    Warn("正在秘修中，请" + Helper::GetTimeFormat(static_cast<double>(seconds)) + "后再尝试秘修");
}

void MiJingUI::JinDiClick()
{
    // Checked again here for the same reason as in MiXiuClick, since the race is read when the
    // button is clicked.
    if (player->ZhongZu.Id > 0)
        UIManagerAdaptor::ShowUI<JinDiUI>();
    else
        Warn("开启禁地需要先拥有种族");
}

}
