/*
 * Shows one fate grid and offers to activate, smelt, recast or upgrade it. The buttons end in
 * Send, which passes the grid's Id and location with the request type. Redraws refresh the texts
 * and buttons, while the ability rows are rebuilt only when needUpdateContent is set, as it is at
 * first and after a recast.
 */
#include "ui/features/ming_ge/MingGeItemUI.h"

#include "data/rules/DataValidation.h"
#include "host/services/Utility.h"
#include "ui/features/ming_ge/MingGeBuffItemUI.h"
#include "ui/features/stacks/GradeName.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr int HighestQuality = 9;

}

void MingGeItemUI::StartCore()
{
    mingGeItem = GetRef<MingGeItem>("mingGeItem");
    OnClick("ButtonUse", [this] {
        if (Check(DataValidation::ValidateActiveMingGe(*player, mingGeItem->Id, mingGeItem->LocationId,
                                                       Utility::GetTimestamp())))
            Send(RequestType::ActiveMingGe);
    });
    OnClick("ButtonRongLian", [this] {
        Confirm("是否熔炼？熔炼后该命格会转化为命魂，已消耗的顿悟点返回一半",
                [this] { Send(RequestType::RongLianMingGe); });
    });
    OnClick("ButtonChongZhu", [this] { ChongZhuMingGe(); });
    OnClick("ButtonShengJie", [this] { ShengJieMingGe(); });
    // A recast changes the abilities themselves, so the rows must be built again. The flag only
    // records this; the redraw for the same message does the work.
    On(Messages::MINGGECHONGZHU, [this] { needUpdateContent = true; });
    RedrawOn(Messages::MINGGEACTIVE, Messages::MINGGECHONGZHU);
}

void MingGeItemUI::UpdateCore()
{
    SetText("ContentItem/PanelTwoText/TextName",
            Names::GetLocationName(mingGeItem->LocationId) + Helper::DotSplitter + mingGeItem->FullName);
    SetVisible("ButtonUse", !mingGeItem->IsActive);
    SetVisible("TextStatus", mingGeItem->IsActive);
    SetVisible("ButtonShengJie", mingGeItem->Quality < HighestQuality);
    SetText("TextCost", DescribeCuiLianCost());
    // Clearing the flag here keeps other redraws, such as the one after activation, from
    // rebuilding the rows.
    if (std::exchange(needUpdateContent, false))
        FillContent();
}

void MingGeItemUI::ChongZhuMingGe()
{
    const std::string cost = Helper::GetColoredText(mingGeItem->GetChongZhuGongDeCost(), Colors::Green);
    Confirm("是否消耗" + cost + "功德重铸？重铸后加成属性将随机改变", [this] {
        // Runs after the player confirms, so it judges the state at that moment and not the one
        // when the prompt opened.
        if (Check(DataValidation::ValidateChongZhuMingGe(*player, mingGeItem->Id, mingGeItem->LocationId)))
            Send(RequestType::ChongZhuMingGe);
    });
}

void MingGeItemUI::ShengJieMingGe()
{
    const std::string souls = GetGradeName(mingGeItem->Quality, "命魂");
    // The quality sets both the number and the grade of the souls: a grid of quality 3 asks for 3
    // souls of grade 3. At HighestQuality the button is hidden.
    Confirm(fmt::format("是否消耗{}个{}升阶当前命格？升阶后所有能力进度将减半", mingGeItem->Quality, souls), [this] {
        if (Check(DataValidation::ValidateShengJieMingGe(*player, mingGeItem->Id, mingGeItem->LocationId)))
            Send(RequestType::ShengJieMingGe);
    });
}

void MingGeItemUI::Send(RequestType type) const
{
    // The Id goes before the location here, while the tempering request in MingGeBuffItemUI sends
    // the location first.
    SendCommonRequest(type, mingGeItem->Id, mingGeItem->LocationId);
}

void MingGeItemUI::FillContent()
{
    const Node list = ClearList("PanelMingGeItem/ScrollViewVertical/Viewport/Content");
    for (const auto& ability : mingGeItem->BuffItems)
        CreateChildUIFromTemplate<MingGeBuffItemUI>(list, {{"buffItem", ability}, {"mingGeItem", mingGeItem}});
}

std::string MingGeItemUI::DescribeCuiLianCost() const
{
    // The rate is a percentage of the experience for the next upgrade: 20,000 at a rate of 5 costs
    // 1,000. A cost equal to the current experience is still green.
    const Number exp = player->Exp.UpgradeExp * mingGeItem->GetCuiLianExpCostRate() / 100;
    return fmt::format("淬炼消耗{}修为，{}顿悟点",
                       Helper::GetColoredText(Global::GetExpDisplayString(exp, ""),
                                              exp > player->Exp.CurrentExp ? Colors::Red : Colors::Green),
                       GetCountValue(mingGeItem->GetCuiLianDunWuDianCost(), player->DunWuDian));
}

}
