/*
 * Draws one dao's row, previews what spending a chosen amount of dao heart on it costs and yields,
 * and sends the request. StartCore binds the rows, the selector and the messages; UpdateCore then
 * limits the selector to what is left and hands its value to ShowPreview. A changed selection and
 * a change message with this id both lead to such a redraw. The countdown is kept apart from
 * drawing and follows the status message.
 */
#include "ui/features/dao_hang/DaoHangItemUI.h"

#include "data/rules/DataValidation.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

void DaoHangItemUI::StartCore()
{
    id = GetRef<DaoHangItem>("daoHangItem")->Id;
    daoHangData = GetRef<DaoHangData>("daoHangData");
    selector = AttachUIToChild<NumberSelectorUI>("NumberSelector");
    selector->NumberChanged = [this] { NeedUpdateUI(); };
    const auto daoXinData = GetRef<DaoXinData>("daoXinData");
    SetText("TextName", Names::GetColoredName(*daoXinData));
    OnClick("ButtonWuDao", [this] { WuDao(); });

    WuDaoStatusChanged();
    On(Messages::DAOHANGWUDAOSTATUS, [this] { WuDaoStatusChanged(); });
    // The |= keeps a redraw that is already pending when the message names another item; plain
    // assignment would drop it.
    OnValue(Messages::DAOHANGCHANGED, [this](int changedId) { NeedUpdate |= changedId == id; });
}

void DaoHangItemUI::UpdateCore()
{
    const auto item = GetById(player->DaoHang.Items, id);
    SetText("TextLevel", fmt::format("{}/{}", item->Count, player->DaoXin.TotalCount));
    SetText("TextCount", item->Turns == 0 ? Helper::GetColoredText(Constant::GoodDaoXin, Colors::Green)
                                          : fmt::format("{}+{}", Constant::BadDaoXin, item->Turns));

    // Every comprehension changes what is left to spend.
    const int left = std::max(Subtract(player->DaoXin.TotalCount, item->Count), 0);
    selector->SetRange(0, left);
    // The selection may date from before the last spend: with 10 in total and 7 spent, 3 are left
    // and a selection of 5 drops to 3.
    if (selector->GetValue() > left)
        selector->SetValue(left);
    ShowPreview(item->Turns, selector->GetValue());
}

void DaoHangItemUI::ShowPreview(int turns, int count) const
{
    const DaoHangData& data = *daoHangData;
    // Each earlier turn adds a minute of experience to the price of one unit, up to the cap; the
    // very first turn is free.
    const int minutes = std::min(data.MaxCostExpInMinutes, Add(data.CostExpInMinutes, turns));
    const Number cost =
        turns == 0 ? Number::Zero
                   : player->Exp.Speed * minutes * count * 60'000 / GameData::Instance.CommonConfig.ExpInterval;
    const float seconds = static_cast<float>(player->GetMillisecondsByTimeRatio(data.CostSecond * count * 1000)) / 1000;
    // With 10 percent lost per turn, 3 turns leave 70 percent, and the floor stops the fall.
    const auto percent =
        std::max<std::int64_t>(100 - Multiply(turns, data.GainDecreasePercentage), data.MinGainPercentage);
    const auto gain = [&](int each) {
        // Divides last to lose less to rounding: 2 units of 50 at 70 percent make 7000 / 100 = 70.
        return Helper::CalcaulateDaoHangByLevel(Multiply(count, each, percent) / 100, *player);
    };
    FormatText("TextBuff", Global::GetExpDisplayString(cost, Colors::Green),
               Helper::GetColoredText(fmt::format("{:.7g}", seconds), Colors::Green),
               Helper::GetColoredText(fmt::format("{}-{}", gain(data.MinGain), gain(data.MaxGain)), Colors::Green));
    SetVisible("TextBuff", true);
}

void DaoHangItemUI::WuDao() const
{
    if (Check(DataValidation::ValidateDaoHangWuDao(*player, id)) && selector->GetValue() > 0)
        SendCommonRequest(RequestType::DaoHangWuDao, id, selector->GetValue());
}

// Times the whole task: 30 times at 2 seconds are 60,000 ms before the player's time ratio
// applies.
void DaoHangItemUI::WuDaoStatusChanged()
{
    // The main screen's poll brings the end.
    if (const VantrelTask* task = FindById(player->DaoHang.WuDaoTasks, id))
        AddCountDownComponent(task->StartTime,
                              player->GetMillisecondsByTimeRatio(daoHangData->CostSecond * task->TotalTimes * 1000),
                              Require<Text>("ButtonWuDao/Text"));
    else
        StopCountDown();
}

}
