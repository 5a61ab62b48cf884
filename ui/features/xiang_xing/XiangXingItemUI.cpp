/*
 * Shows one element with its level, its bonuses and the price of the next level, and sends the
 * upgrade. StartCore settles the element and its level cap. UpdateCore reads the element from the
 * player again after an upgrade or a reset.
 */
#include "ui/features/xiang_xing/XiangXingItemUI.h"

#include "data/rules/DataValidation.h"

namespace Vantrel::Client::UI
{

void XiangXingItemUI::StartCore()
{
    xiangXingData = GetRef<XiangXingData>("xiangXingData");
    // The cap starts at one MaxLevel and gains another for every full 100 levels above
    // ActivedLevel: 250 levels above give (2 + 1) * MaxLevel. XiangXingUI makes no rows below
    // ActivedLevel, so the difference is not negative.
    totalLevel = (Subtract(player->Level, XiangXing::ActivedLevel) / 100 + 1) * XiangXing::MaxLevel;
    OnClick("ButtonAction", [id = xiangXingData->Id] {
        SendIfValid(DataValidation::ValidateUpgradeXiangXing(*player, id), RequestType::UpgradeXiangXing, id);
    });
    RedrawOn(Messages::UPGRADEXIANGXING, Messages::RESETXIANGXING);
}

void XiangXingItemUI::UpdateCore()
{
    const auto element = GetById(player->XiangXing.Items, xiangXingData->Id);
    // Shared by the current and the next level, so both read alike: 1.5 and 0.25 become +1.50% and
    // +0.25%.
    const auto describe = [&](double primary, double secondary) {
        return fmt::format("{}+{:.2f}%，{}+{:.2f}%", Constant::GetAttrName(element->PrimaryAttribute), primary,
                           Constant::GetAttrName(element->SecondaryAttribute), secondary);
    };
    SetText("TextName", Helper::GetColoredText(xiangXingData->Name, Constant::GetXiangXingColor(element->Type)));
    SetText("TextCount", fmt::format("{}/{}", element->Level, totalLevel));
    SetText("TextType", fmt::format("{}，克{}生{}", xiangXingData->Description,
                                    Constant::GetXiangXingSimpleName(element->RestrainedType),
                                    Constant::GetXiangXingSimpleName(element->AssitType)));
    SetText("TextBuff", describe(element->PrimaryBuff, element->SecodaryBuff) + Helper::NewLine + "下一级 " +
                            describe(element->NextPrimaryBuff, element->NextSecodaryBuff));
    SetText("TextCost", GetUpgradeCost(element->Level));
}

std::string XiangXingItemUI::GetUpgradeCost(int level)
{
    // The price follows the level to be reached: at level 4 it is 5 times each of the two base
    // costs, while the affinity point stays at 1.
    const int next = Add(level, 1);
    return Join({"升级消耗 ", "相性点 " + Helper::GetColoredText(1, Colors::Green),
                 "仙缘 " + GetCountValue(Multiply(next, XiangXing::CostXianYuan), player->XianYuan.TotalCount),
                 "顿悟点 " + GetCountValue(Multiply(next, XiangXing::CostDunWuDian), player->DunWuDian)},
                Helper::NewLine);
}

}
