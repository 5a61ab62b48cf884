/*
 * Sets up the dialog for one stack of fate souls, with smelting and fusing each tied to a
 * validator and a request through StackDialogUI.
 */
#include "ui/features/ming_hun/MingHunItemDialogUI.h"

#include "data/rules/DataValidation.h"
#include "ui/features/stacks/GradeName.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

void MingHunItemDialogUI::StartCore()
{
    // Comes first because the lines below read Item, which this class does not set itself.
    StackDialogUI::StartCore();
    Offer("ButtonRongLian", DataValidation::ValidateRongLianMingHun, RequestType::RongLianMingHun);
    Offer("ButtonRongZhu", DataValidation::ValidateRongZhuMingHun, RequestType::RongZhuMingHun,
          "是否把" + GetGradeName(Item->Quality, "命魂") + "转换为命格？转化后命魂消失，命格属性随机！");
    SetText("TextName", Names::GetLocationName(Item->LocationId));
    ShowStack("TextMingHun", "命魂");
}

void MingHunItemDialogUI::UpdateCore()
{
    const int quality = Item->Quality;
    const std::int64_t location = Item->LocationId;
    // Fusing costs 2 more points for each step of the location's Id, so location 3 adds 6 to the
    // base cost.
    FormatText("TextMessage", DescribeMerged(1, "命魂"), DescribePicked(Add(quality, 1), "命魂"),
               DescribeCost(MingHunItem::RongZhuNeedDunWuDian + 2 * location, player->DunWuDian),
               DescribePicked(quality, "命魂"), DescribePicked(quality, "命格"));
}

}
