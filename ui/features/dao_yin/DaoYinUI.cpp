/*
 * Runs the dao sound screen: asking for sounds, the lands to spend them in, and one progress bar
 * for both kinds of task. StartCore registers its messages before it requests the two task states,
 * so the answers find a listener. Each redraw writes the totals and ends in ShowTask, while
 * FillContent builds the land rows separately.
 */
#include "ui/features/dao_yin/DaoYinUI.h"

#include "data/rules/DataValidation.h"
#include "ui/features/dao_yin/DaoYinItemUI.h"
#include "ui/widgets/ProgressBarUI.h"

namespace Vantrel::Client::UI
{

void DaoYinUI::StartCore()
{
    progressBar = AttachUIToChild<ProgressBarUI>("ProgressBar");
    OnClick("ButtonWenDao", [] { SendIfValid(DataValidation::ValidateWenDao(*player), RequestType::WenDao); });
    FillForEachPlayer([this] { FillContent(); });
    RedrawOn(Messages::DAOYINCHANGED, Messages::WENDAOSTATUS, Messages::QIANNENGCHANGED, Messages::QIANNENGSTATUS);
    SendCommonRequest(RequestType::WenDaoStatus);
    SendCommonRequest(RequestType::QianNengStatus);
}

void DaoYinUI::UpdateCore()
{
    const DaoYin& daoYin = player->DaoYin;
    SetText("TextDaoYin", daoYin.TotalDaoYin);
    SetText("TextQianNeng", daoYin.TotalQianNeng);
    SetText("TextCount", fmt::format("({}/{})", daoYin.WenDaoRequestCount, player->WenDaoCount));
    ShowTask();
}

void DaoYinUI::FillContent()
{
    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    for (const auto& land : player->XianYuan.Items)
    {
        // Leaves out lands more than 100 levels below ActivedLevel: at 500, a land that requires
        // 399 is skipped and one that requires 400 stays.
        if (land->RequiredLevel < DaoYin::ActivedLevel - 100)
            continue;
        if (land->IsFull)
            CreateChildUIFromTemplate<DaoYinItemUI>(list, {{"xianYuanItem", land}});
        // Tested after the row is made, so the first land beyond the player's total is still
        // listed if it is full, and those behind it are not. This relies on the lands coming in
        // order of rising need.
        if (DaoYin::GetNeedDaoYin(land->Id) > player->DaoYin.TotalDaoYin)
            break;
    }
}

void DaoYinUI::ShowTask() const
{
    // The bar may still hold the action of an earlier task that a poll ended first, so one action serves both kinds.
    const auto askForStatus = [] {
        SendCommonRequest(player->DaoYin.WenDaoTask ? RequestType::WenDaoStatus : RequestType::QianNengStatus);
    };
    // Asking is tested first, so it takes the bar if both tasks exist.
    if (const auto& asking = player->DaoYin.WenDaoTask)
        UpdateProgressBar(*progressBar, asking, player->GetMillisecondsByTimeRatio(DaoYin::WenDaoNeedCostSecond * 1000),
                          askForStatus);
    else if (const auto& roaming = player->DaoYin.QianNengTask)
        UpdateProgressBar(*progressBar, roaming, DaoYinItemUI::GetRunMilliseconds(roaming->Id, roaming->TotalTimes),
                          askForStatus);
    else
        progressBar->SetActive(false);
}

}
