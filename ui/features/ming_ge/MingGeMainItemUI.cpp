/*
 * Drives the forge of one location: its requirements, the count of forges used against the
 * allowance, and the countdown of a running task. The action button forges once or automatically,
 * as AutoZhuZaoStatus stands, and either way the rules are checked before a request goes out. The
 * ZHUZAOMINGGE message then redraws the counts and lets MingGeStatus start or stop the countdown.
 */
#include "ui/features/ming_ge/MingGeMainItemUI.h"

#include "client/queues/PopupMessageManager.h"
#include "data/rules/DataValidation.h"

namespace Vantrel::Client::UI
{

namespace
{

/// A forge's refusal is a plain popup, not a red warning.
bool CheckPlainly(const ValidationResult& result)
{
    // The popup is the only effect of a refusal; the caller has to stop on false.
    if (!result.IsValidated)
        PopupMessageManager::AddMessage(result.Message, "");
    return result.IsValidated;
}

}

void MingGeMainItemUI::StartCore()
{
    locationId = GetRef<MingGeMainItem>("item")->Id;
    SetText("TextName", GetById(GameData::Instance.Locations, locationId).Name);
    daoXinData = GetById(GameData::Instance.DaoXins, locationId);
    OnClick("ButtonAction", [this] {
        // Read at the click, so switching the automatic mode on the page changes this button
        // without binding it again.
        if (player->MingGe.AutoZhuZaoStatus)
            AutoZhuZao();
        else
            ZhuZaoMingGe();
    });
    On(Messages::ZHUZAOMINGGE, [this] { MingGeStatus(); });
    RedrawOn(Messages::ZHUZAOMINGGE, Messages::MINGGESTATUS, Messages::MINGGERONGLIAN);
}

void MingGeMainItemUI::UpdateCore()
{
    // Looked up by Id on each redraw and not kept, so the row shows what the player holds now.
    const auto mainItem = GetById(player->MingGe.Items, locationId);
    SetText("TextBuff", GenerateRequirements());
    SetText("TextItemCount", fmt::format("{}/{}", mainItem->Items.size(), MingGe::MaxMingGe));
    SetText("TextCount", fmt::format("{}/{}", mainItem->ZhuZaoTimes, GetAllowance()));
}

void MingGeMainItemUI::ZhuZaoMingGe() const
{
    if (CheckPlainly(DataValidation::ValidateMingGeZhuZao(*player, locationId)))
        SendCommonRequest(RequestType::ZhuZaoMingGe, locationId);
}

void MingGeMainItemUI::AutoZhuZao()
{
    const int left = Subtract(GetAllowance(), GetById(player->MingGe.Items, locationId)->ZhuZaoTimes);
    // With an allowance of 10, 7 used and a limit of 5, the count is 3; with a limit of 2 it is 2.
    // The count serves the check and the prompt, while the request carries only the location.
    const int count = std::min(left, player->GongFa.GetDaoShuBuff(GongFa::RongTian));
    if (!CheckPlainly(DataValidation::ValidateAutoZhuZaoMingGe(*player, locationId, count)))
        return;
    Confirm("自动铸造命格" + Helper::GetColoredText(count, Colors::Green) +
                "次，仅保留一个最高阶命格，其他命格自动转化为命魂",
            [this] { SendCommonRequest(RequestType::AutoZhuZaoMingGe, locationId); });
}

void MingGeMainItemUI::MingGeStatus()
{
    const auto label = Require<Text>("ButtonAction/Text");
    const VantrelTask* task = FindById(player->MingGe.ZhuZaoTasks, locationId);
    if (!task)
        return StopCountDown();
    // An automatic task lasts for all its forges, a single one for one. With a MixTianDaoTime of
    // 60 and 5 forges, 300,000 ms go into the player's time ratio.
    const int times = player->MingGe.AutoZhuZaoStatus ? task->TotalTimes : 1;
    const std::int64_t total = player->GetMillisecondsByTimeRatio(1000.0 * daoXinData->MixTianDaoTime * times);
    AddCountDownComponent(task->StartTime, total, label, [] { SendCommonRequest(RequestType::ZhuZaoMingGeStatus); });
}

std::string MingGeMainItemUI::GenerateRequirements() const
{
    const auto line = [this](std::string_view text, auto rule) {
        // Each rule is a validator called with this player and location, and only its verdict is
        // used, to colour the line green or red.
        return Helper::GetColoredText(text, rule(*player, locationId).IsValidated ? Colors::Green : Colors::Red);
    };
    return Join({line("大道圆满", DataValidation::ValidateMingGeDaoXin),
                 line("福地探索完成", DataValidation::ValidateMingGeXianYuan),
                 line("本命修炼圆满", DataValidation::ValidateMingGeBengMing)},
                Helper::NewLine);
}

int MingGeMainItemUI::GetAllowance() const
{
    // A TotalCount of 1,000 with a MixTianDao of 100 allows 10 forges.
    return Divide(player->DaoXin.TotalCount, daoXinData->MixTianDao);
}

}
