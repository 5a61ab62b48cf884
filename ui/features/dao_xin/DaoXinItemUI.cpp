/*
 * Draws one great dao, which is learned until its item is full and can then be fused. A single
 * flag in UpdateCore, canFuse, switches between the learning controls and the fusion controls, so
 * the two sets do not appear together. The click handlers check the player's state before they
 * send, and RongHeStatus keeps the fusion countdown.
 */
#include "ui/features/dao_xin/DaoXinItemUI.h"

#include "data/player/IRestorable.h"
#include "data/rules/DataValidation.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

void DaoXinItemUI::StartCore()
{
    data = GetRef<DaoXinData>("daoXinData");
    // Must be set before the base start below, so that the required level is in place when it
    // runs.
    Set("level", data->RequiredLevel);
    LockableItemUI::StartCore();
    OnClick("PanelTwoTextAndButton/ButtonAction", [this] { WuDaoClick(); });
    OnClick("ButtonRongHe", [this] {
        SendIfValid(DataValidation::ValidateRongHeTianDao(*player, *data), RequestType::RongHeTianDao, data->Id);
    });
    OnClick("ButtonAutoRongHe", [this] { AutoRongHeTianDaoClick(); });
    RedrawOn(Messages::DAOXIN, Messages::AUTORONGHESTATUS, Messages::RONGHETIANDAO);
    // No countdown is started here: it waits for this message, and DaoXinUI requests the fusion
    // state after it has filled the list.
    On(Messages::RONGHETIANDAO, [this] { RongHeStatus(); });
}

void DaoXinItemUI::UpdateCore()
{
    SetText("TextName", Names::GetColoredName(*data));
    SetText("TextCount", data->Description);
    const DaoXinItem item = CopyOrNew(player->DaoXin.DaoXinItems, data->Id);
    SetText("TextBuff", item.MadeItems != 0 ? Helper::GetColoredText(item.SubItems, data->ColorId) : "尚未感悟天道");

    const bool canFuse = GetFusionCount() > 0 && item.IsFull;
    SetVisible("TextCost", !canFuse);
    SetVisible("PanelTwoTextAndButton/ButtonAction", !canFuse);
    SetVisible("TextStatus", canFuse);
    SetVisible("TextRongHeCount", canFuse);
    SetVisible("ButtonRongHe", canFuse && !player->DaoXin.AutoRongHeStatus);
    SetVisible("ButtonAutoRongHe", canFuse && player->DaoXin.AutoRongHeStatus);

    // An item that is not full never has canFuse, so its text goes to TextCost, which is visible
    // then. The last case is a full dao for which the dao heart does not cover one fusion.
    if (!item.IsFull)
        FormatText("TextCost", Helper::GetColoredText(item.SubItemRequiredLevelName, Colors::Green),
                   Helper::GetColoredText(item.RequiredDaoXins, Colors::Green));
    else if (canFuse)
        SetText("TextRongHeCount", fmt::format("{}/{}", item.RongHeTimes, GetFusionCount()));
    else
        SetText("TextCost", Helper::GetColoredText("该天道已圆满", Colors::Green));
}

void DaoXinItemUI::WuDaoClick() const
{
    // Learning and fusing exclude each other: a running task of either kind, on whichever dao,
    // stops the request.
    if (player->DaoXin.LearnTask)
        Warn("正在悟道！");
    else if (!player->DaoXin.RongHeTasks.empty())
        Warn("正在融合天道！");
    else
        SendCommonRequest(RequestType::WuDao, data->Id);
}

void DaoXinItemUI::AutoRongHeTianDaoClick()
{
    // The batch is the smaller of the fusions left and the art's buff: 8 possible and 3 done leave
    // 5, and a buff of 4 makes it 4. The count serves the check and the question; the request
    // carries only the dao's id.
    const int left = Subtract(GetFusionCount(), CopyOrNew(player->DaoXin.DaoXinItems, data->Id).RongHeTimes);
    const int count = std::min(left, player->GongFa.GetDaoShuBuff(GongFa::RongTian));
    if (Check(DataValidation::ValidateAutoRongHe(*player, *data, count)))
        Confirm("自动融合天道" + Helper::GetColoredText(count, Colors::Green) +
                    "次，仅保留一个最高阶道果，其他道果自动转化为道念",
                [this] { SendCommonRequest(RequestType::AutoRongHeTianDao, data->Id); });
}

void DaoXinItemUI::RongHeStatus()
{
    const VantrelTask* task = FindById(player->DaoXin.RongHeTasks, data->Id);
    if (!task)
        return StopCountDown();
    const bool isAutomatic = player->DaoXin.AutoRongHeStatus;
    // An automatic run is timed as a whole: at 30 seconds each, 4 fusions take 120,000 ms and a
    // single one 30,000, before the time ratio. The countdown goes on the button that UpdateCore
    // shows for the same mode.
    const double duration = data->MixTianDaoTime * 1000.0 * (isAutomatic ? task->TotalTimes : 1);
    AddCountDownComponent(task->StartTime, player->GetMillisecondsByTimeRatio(duration),
                          Require<Text>(isAutomatic ? "ButtonAutoRongHe/Text" : "ButtonRongHe/Text"),
                          [] { SendCommonRequest(RequestType::UpdateRongHeTianDao); });
}

// Whole fusions that the total dao heart covers, including those already done: 120 at 50 each give
// 2. Callers that need the rest subtract RongHeTimes.
int DaoXinItemUI::GetFusionCount() const
{
    return Divide(player->DaoXin.TotalCount, data->MixTianDao);
}

}
