/*
 * Lets the player choose a number of runs in one land and shows their price in dao sounds, their
 * duration and the potential to expect. UpdateCore limits the selector to the runs still open and
 * derives the figures from its value. GetRunMilliseconds times the preview and the button's
 * countdown, and also the progress bar of DaoYinUI, so the three agree.
 */
#include "ui/features/dao_yin/DaoYinItemUI.h"

#include "data/rules/DataValidation.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

std::int64_t DaoYinItemUI::GetRunMilliseconds(int landId, int times)
{
    // Starting from 1000.0 keeps the whole product in floating point, so many runs cannot overflow
    // an int.
    return player->GetMillisecondsByTimeRatio(1000.0 * times * DaoYin::GetQianNengCostSecond(landId));
}

void DaoYinItemUI::StartCore()
{
    id = GetRef<XianYuanItem>("xianYuanItem")->Id;
    const XianYuanData& row = GetById(GameData::Instance.XianYuans, id);
    SetText("TextName", Names::GetColoredName(row));
    selector = AttachUIToChild<NumberSelectorUI>("NumberSelector");
    selector->NumberChanged = [this] { NeedUpdateUI(); };
    OnClick("ButtonChuangDang", [this] {
        const int times = selector->GetValue();
        SendIfValid(DataValidation::ValidateQainNeng(*player, id, times), RequestType::QianNeng, id, times);
    });

    // A task may already be running when the row is created, so the countdown does not wait for
    // the first message.
    UpdateCountDown();
    On(Messages::QIANNENGSTATUS, [this] { UpdateCountDown(); });
    OnValue(Messages::QIANNENGCHANGED, [this](int changedId) { NeedUpdate |= changedId == id; });
    RedrawOn(Messages::QIANNENGSTATUS, Messages::DAOYINCHANGED);
}

void DaoYinItemUI::UpdateCore()
{
    const int need = DaoYin::GetNeedDaoYin(id);
    // Runs are counted against the total of dao sounds: 100 at 30 each allow 3, and with 1 done
    // the selector goes up to 2.
    const int possible = Divide(player->DaoYin.TotalDaoYin, need);
    const int done = GetById(player->XianYuan.Items, id)->QianNengTimes;
    SetText("TextSwapTime", possible <= 0 ? "需要" + Helper::GetColoredText(need, Colors::Red) + "道音"
                                          : fmt::format("次数{}/{}", done, possible));
    selector->SetRange(0, std::max(Subtract(possible, done), 0));
    if (possible < done)
        selector->SetValue(0);

    // Read only after the range and the reset above, so that price, time and potential all
    // describe the same number of runs.
    const int times = selector->GetValue();
    const double seconds = static_cast<double>(GetRunMilliseconds(id, times)) / 1000;
    // The yield is shown as 80 to 120 percent of the base: 5 runs at 10 points give 40-60.
    const double points = static_cast<double>(times) * DaoYin::GetQianNengPoints(id);
    const std::string range =
        fmt::format("{}-{}", Saturate<std::int64_t>(points * 0.8), Saturate<std::int64_t>(points * 1.2));
    FormatText("TextCost", Helper::GetColoredText(Multiply(need, times), Colors::Green),
               Helper::GetColoredText(ToDecimal(seconds), Colors::Green), Helper::GetColoredText(range, Colors::Green));
}

void DaoYinItemUI::UpdateCountDown()
{
    // The player has a single roaming task, so only the row of its land counts down and the others
    // stop.
    if (const auto& task = player->DaoYin.QianNengTask; task && task->Id == id)
        AddCountDownComponent(task->StartTime, GetRunMilliseconds(id, task->TotalTimes),
                              Require<Text>("ButtonChuangDang/Text"));
    else
        StopCountDown();
}

}
