/*
 * Shows one ability of a fate grid with its progress, and sends the tempering request once the
 * rules allow it. The answer arrives as MINGGEBUFFITEMCUILIAN, which redraws the row from the same
 * buffItem.
 */
#include "ui/features/ming_ge/MingGeBuffItemUI.h"

#include "data/rules/DataValidation.h"

namespace Vantrel::Client::UI
{

void MingGeBuffItemUI::StartCore()
{
    buffItem = GetRef<MingGeBuffItem>("buffItem");
    // The grid is captured by the handler because the row keeps only the ability as a member,
    // while the request needs the grid's location and Id as well.
    OnClick("ButtonCuiLian", [this, grid = GetRef<MingGeItem>("mingGeItem")] {
        SendIfValid(DataValidation::ValidateCuiLianMingGeBuffItem(*player, grid->LocationId, grid->Id, buffItem->Id),
                    RequestType::CuiLianMingGeBuffItem, grid->LocationId, grid->Id, buffItem->Id);
    });
    RedrawOn(Messages::MINGGEBUFFITEMCUILIAN);
}

void MingGeBuffItemUI::UpdateCore()
{
    SetText("TextName", BuildDescription(*buffItem));
    SetText("TextCount", fmt::format("进度{}/100", buffItem->Progress));
    if (buffItem->Progress == 100)
        SetVisible("ButtonCuiLian", false);
}

std::string MingGeBuffItemUI::BuildDescription(const MingGeBuffItem& ability)
{
    // Both forms start from the value rounded to two places; the cases below pick the percentage
    // for speeds and the whole amount for points.
    const double value = RoundToEven(ability.Buff, 2);
    std::string percentage = '+' + ToDecimal(value) + '%';
    const std::string amount = fmt::format("+{}", Saturate<std::int64_t>(value));
    switch (ability.BuffType)
    {
    case BuffType::Exp:
        return "修为速度" + percentage;
    case BuffType::DaoXin:
        return "道心" + amount;
    case BuffType::XianYuan:
        return "仙缘" + amount;
    case BuffType::Time:
        return "时间流速" + percentage;
    case BuffType::WuXing:
        return "悟性" + amount;
    case BuffType::DaoYin:
        return "道音" + amount;
    }
    // A type without a case above shows its percentage with no name.
    return percentage;
}

}
