/*
 * Shows one technique of the player as a row of the list and lets the player raise it. StartCore
 * remembers only the id, and both the button and UpdateCore look the technique up again in the
 * player's current data. The redraw after an upgrade message therefore shows the new levels and
 * costs.
 */
#include "ui/features/dao_fa/DaoFaItemUI.h"

#include "data/rules/DataValidation.h"
#include "ui/features/dao_fa/DaoFaNames.h"

namespace Vantrel::Client::UI
{

namespace
{

std::string GetBuffName(const DaoFaItem& technique)
{
    // Damage has a fixed label and a passive technique is named after the attribute it raises; the
    // other kinds take the name of their status.
    if (technique.DaoFaType == DaoFaType::ShangHai)
        return "道法伤害";
    if (technique.DaoFaType == DaoFaType::BeiDong)
        return Constant::GetAttrName(technique.Attribute);
    return DaoFaNames::GetStatusName(technique);
}

std::string GetDaoFaBuffSummary(const DaoFaItem& technique)
{
    if (technique.TotalLevel <= 0)
        return "尚未学习该道法";
    // The name is used twice, by position. A buff of 1.5 with 2 to follow reads as +1.50% now and
    // +2.00% at the next level.
    return fmt::format("{0}+{1:.2f}%，下一级 {0}+{2:.2f}%", GetBuffName(technique), technique.Buff, technique.NextBuff);
}

}

void DaoFaItemUI::StartCore()
{
    daoFaId = GetRef<DaoFaItem>("daoFaItem")->Id;
    OnClick("ButtonAction", [this] {
        // The lookup happens at the click, so the check sees the present level and not the one
        // from when the row was made.
        const auto technique = FindById(player->GongFa.DaoFaItems, daoFaId);
        SendIfValid(DataValidation::ValidateUpgradeDaoFa(*player, technique.get()), RequestType::UpgradeDaoFa, daoFaId);
    });
    RedrawOn(Messages::UPGRADEDAOFA);
}

void DaoFaItemUI::UpdateCore()
{
    const DaoFaItem& technique = *GetById(player->GongFa.DaoFaItems, daoFaId);
    SetText("TextName", DaoFaNames::GetName(technique));
    // Each stage adds ten levels to the limit: level 27 in stage 3 reads as 27/30.
    SetText("TextCount", fmt::format("{}/{}", technique.Level, Multiply(technique.BigLevel, 10)));
    SetVisible("ButtonAction", !technique.IsFullBigLevel);
    // Only the label differs, since a breakthrough sends the same request as an ordinary upgrade.
    SetText("ButtonAction/Text", technique.IsFull ? "突破" : Constant::Upgrade);
    SetText("TextDescription", Constant::GetDaoFaDescription(technique));
    SetText("TextBuff", GetDaoFaBuffSummary(technique));
    if (technique.IsFull && technique.IsFullBigLevel)
        SetText("TextCost", Helper::GetColoredText(Constant::FullBuffDescription, Colors::Green));
    else
        FormatText("TextCost", GetCountValue(technique.NeedDaoYin, player->DaoYin.TotalDaoYin),
                   GetCountValue(technique.NeedQianNeng, player->DaoYin.TotalQianNeng),
                   GetCountValue(technique.NeedDunWuDian, player->DunWuDian));
}

}
