/*
 * Runs the row of one blessed land, which can be explored or swept a chosen number of times. The
 * number in the selector drives the cost, time and gain that UpdateCore shows, and SweepClick
 * sends the same number after its checks. A running sweep appears as a countdown on the sweep
 * button, which UpdateCountDown takes from the player's tasks.
 */
#include "ui/features/xian_yuan/XianYuanItemUI.h"

#include "data/player/IRestorable.h"

namespace Vantrel::Client::UI
{

void XianYuanItemUI::StartCore()
{
    data = GetRef<XianYuanData>("xianYuanData");
    // Set before the base class's StartCore, so that the level is in place when that runs.
    Set("level", data->RequiredLevel);
    LockableItemUI::StartCore();
    selector = AttachUIToChild<NumberSelectorUI>("NumberSelector");
    selector->NumberChanged = [this] { NeedUpdateUI(); };
    OnClick("ButtonAction", [this] { ExploreClick(); });
    OnClick("ButtonAll", [this] { SweepClick(); });

    // Called at once as well as on the message, so that a sweep already running when the row opens
    // gets its countdown.
    UpdateCountDown();
    On(Messages::SWEEPFUDISTATUS, [this] { UpdateCountDown(); });
    RedrawOn(Messages::XIANYUANCHANGED);
    // Both events carry the id of a land, so the row ignores those of other lands.
    for (const std::string_view event : {Messages::EXPLOREFUDI, Messages::SWEEPFUDI})
        OnValue(event, [this](int id) { NeedUpdate |= id == data->Id; });
}

void XianYuanItemUI::UpdateCore()
{
    const XianYuanItem land = CopyOrNew(player->XianYuan.Items, data->Id);
    SetText("TextName", data->Name);
    SetVisible("HideFunction", land.MadeItems == 0);
    SetVisible("ButtonAction", !land.IsFull);
    SetText("TextBuff", Helper::GetColoredText(land.SubItems, data->ColorId));
    SetText("TextCount", fmt::format("{}/{}", land.MadeItems, data->SubItems.size()));
    SetText("TextSwapTime", fmt::format("{}/{}", land.SweepedTimes, GetMaxSweeps()));
    // The sweeps left can fall below zero when the total shrinks: a total of 30 at a cost of 10
    // allows 3 sweeps, and 4 already made leave -1, which becomes 0 here.
    selector->SetRange(0, std::max(GetSweepsLeft(), 0));

    const int times = selector->GetValue();
    // A speed of 200 at 50 percent, with 3 places found and 2 sweeps, gives 200 * 50 / 100 * 3 * 2
    // = 600.
    const Number gain = player->Exp.Speed * data->GainExpPercentage / 100 * land.MadeItems * times;
    FormatText(
        "TextCost", Helper::GetColoredText(Multiply(times, data->SweepCost), Colors::Green),
        Helper::GetColoredText(ToDecimal(static_cast<double>(GetSweepMilliseconds(times)) / 1000), Colors::Green),
        Global::GetExpDisplayString(gain, Colors::Green));
}

void XianYuanItemUI::ExploreClick() const
{
    if (player->XianYuan.ExploreTask)
        Warn("当前正在探索福地");
    else
        SendCommonRequest(RequestType::ExploreFuDi, data->Id);
}

void XianYuanItemUI::SweepClick() const
{
    const auto& tasks = player->XianYuan.SweepTasks;
    // Zero needs its own check below, as it would pass the comparison with the sweeps left.
    const int times = selector->GetValue();
    if (FindById(tasks, data->Id) || std::ssize(tasks) >= player->ShenHun.TaskCountConfig.SweepFuDi)
        Warn("正在扫荡中");
    else if (times <= 0)
        Warn("扫荡次数已满");
    else if (GetSweepsLeft() < times)
        Warn("扫荡次数不正确，超过最大扫荡次数");
    else
        SendCommonRequest(RequestType::SweepFudi, data->Id, times);
}

void XianYuanItemUI::UpdateCountDown()
{
    // The duration follows the task's own number of sweeps, since the selector may have been moved
    // after the start.
    if (const VantrelTask* task = FindById(player->XianYuan.SweepTasks, data->Id))
        AddCountDownComponent(task->StartTime, GetSweepMilliseconds(task->TotalTimes), Require<Text>("ButtonAll/Text"));
    else
        StopCountDown();
}

int XianYuanItemUI::GetMaxSweeps() const
{
    return Divide(player->XianYuan.Total, data->SweepCost);
}

int XianYuanItemUI::GetSweepsLeft() const
{
    return Subtract(GetMaxSweeps(), CopyOrNew(player->XianYuan.Items, data->Id).SweepedTimes);
}

std::int64_t XianYuanItemUI::GetSweepMilliseconds(int times) const
{
    // Starting with 1000.0 turns seconds into milliseconds and keeps the product in floating
    // point: 3 sweeps of 20 seconds give 60000 before the player's time ratio.
    return player->GetMillisecondsByTimeRatio(1000.0 * times * data->SweepInSecond);
}

}
