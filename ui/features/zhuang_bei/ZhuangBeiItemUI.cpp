/*
 * Shows one equipment slot with its tier, strengthening, bonuses and costs, and sends the two ways
 * of raising it. The row keeps the slot's id alone, and UpdateCore looks the slot up in the player
 * each time, so it shows the current values. A change message redraws the row whose id it carries.
 */
#include "ui/features/zhuang_bei/ZhuangBeiItemUI.h"

#include "data/rules/DataValidation.h"
#include "ui/framework/TierNames.h"

namespace Vantrel::Client::UI
{

namespace
{

const char* GetActionName(int level)
{
    // Level 0 must be tested first, since 0 % 10 is 0 as well. Levels 10 and 20 call for a
    // breakthrough, level 11 for an ordinary step.
    if (level == 0)
        return "炼制";
    return level % 10 == 0 ? "突破" : "升阶";
}

std::string GetZhuangBeiBuff(const ZhuangBeiItem& slot)
{
    const std::string name = Constant::GetAttrName(static_cast<int>(slot.AttributeType));
    const auto attribute = [&](double amount) { return fmt::format("{}+{:.0f}", name, amount); };
    // The factor is a multiplier, so 1.25 reads as +25.00%.
    const auto strengthening = [](double factor) { return fmt::format("强化+{:.2f}%", (factor - 1) * 100); };
    // A slot at level 0 has no current bonus to show, but the values of its next level still
    // appear.
    const bool isMade = slot.Level != 0;
    return fmt::format("{}，下一级 {} {}{}，下一级 {}",
                       isMade ? attribute(slot.Attribute) : Constant::NoBuffDescription, attribute(slot.NextAttribute),
                       Helper::NewLine, isMade ? strengthening(slot.QiangHuaAttribute) : Constant::NoBuffDescription,
                       strengthening(slot.NextQiangHuaAttribute));
}

}

void ZhuangBeiItemUI::StartCore()
{
    slotId = GetRef<ZhuangBeiItem>("zhuangBeiItem")->Id;
    OnClick("ButtonEnhance", [this] {
        SendIfValid(DataValidation::ValidateEnhanceZhuangBei(*player, slotId), RequestType::EnhanceZhuangBei, slotId);
    });
    OnClick("ButtonUpgrade", [this] {
        SendIfValid(DataValidation::ValidateUpgradeZhuangBei(*player, slotId), RequestType::UpgardeZhuangBei, slotId);
    });
    OnValue(Messages::ZHUANGBEICHANED, [this](int changedId) { NeedUpdate = NeedUpdate || changedId == slotId; });
}

void ZhuangBeiItemUI::UpdateCore()
{
    const ZhuangBeiItem& slot = *GetById(player->ZhuangBei.Items, slotId);
    const char* action = GetActionName(slot.Level);
    SetText("TextName",
            TierNames::GetTier(slot.Level) + (slot.SubLevel > 0 ? TierNames::GetGrade(slot.SubLevel) : "【无】"));
    SetText("TextCount", fmt::format("+{}", slot.QiangHuaLevel));
    SetText("TextBuff", GetZhuangBeiBuff(slot));
    // The template takes these by position: stones and insight for strengthening, spirit and
    // insight for upgrading, then the action's name. Both insight costs are set against the same
    // DunWuDian.
    FormatText("TextCost", GetCountValue(slot.NeedQiangHuaShi, player->Materials.QiangHuaShi),
               GetCountValue(slot.NeedDunWuEnhance, player->DunWuDian),
               GetCountValue(slot.NeedQiLing, player->Materials.QiLing),
               GetCountValue(slot.NeedDunWuUpgrade, player->DunWuDian), action);
    SetText("ButtonUpgrade/Text", action);
}

}
