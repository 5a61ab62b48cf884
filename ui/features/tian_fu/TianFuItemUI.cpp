/*
 * Draws one talent and sends the requests to use or upgrade it. The fixed data comes from
 * tianFuData, while level and buffs are looked up by its id among the player's talents at each
 * update.
 */
#include "ui/features/tian_fu/TianFuItemUI.h"

#include "data/rules/DataValidation.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

void TianFuItemUI::StartCore()
{
    tianFuData = GetRef<ZhongZuTianFuData>("tianFuData");
    const int id = tianFuData->Id;
    OnClick("ButtonUse",
            [id] { SendIfValid(DataValidation::ValidateActiveTianFu(*player, id), RequestType::ActiveTianFu, id); });
    OnClick("ButtonAction",
            [id] { SendIfValid(DataValidation::ValidateUpgradeTianFu(*player, id), RequestType::UpgradeTianFu, id); });
    RedrawOn(Messages::ACTIVETIANFUSTATUSCHANGED, Messages::UPGRADETIANFU, Messages::RESETTIANFU);
}

void TianFuItemUI::UpdateCore()
{
    const auto talent = GetById(player->TianFu.Items, tianFuData->Id);
    const bool isInUse = player->TianFu.ActiveId == talent->Id;
    SetVisible("ButtonUse", talent->Level > 0 && !isInUse);
    SetText("ButtonUse/Text", isInUse ? Constant::Active : Constant::Inactive);
    SetText("TextName", GetTianFuPinJie(talent->Level));
    // Levels start at 1 within each grade: with eight to a grade, level 8 shows 8/8 and level 9
    // shows 1/8. Level 0 gives -1 % 8 + 1 = 0, so an unlearned talent shows 0/8.
    SetText("TextCount", fmt::format("{}/{}", Subtract(talent->Level, 1) % TianFu::LevelCount + 1, TianFu::LevelCount));
    SetText("TextUse", tianFuData->Description);
    SetText("TextBuff", fmt::format("{0} + {1}%{2}下一级 {0} +{3}%", Constant::GetAttrName(tianFuData->Property),
                                    ToDecimal(talent->Buff), Helper::NewLine, ToDecimal(talent->NextBuff)));
    SetText("TextCost", GetUpgradeCost(talent->Level));
}

std::string TianFuItemUI::GetTianFuPinJie(int level) const
{
    // Levels 1 to 8 fall in grade 1 and level 9 opens grade 2. Division rounds towards zero, so
    // level 0 also gets grade 1.
    return Names::GetStagedName(tianFuData->Name, Subtract(level, 1) / TianFu::LevelCount + 1);
}

std::string TianFuItemUI::GetUpgradeCost(int level)
{
    // The price grows with the level to be reached: from level 3 both unit costs are multiplied by
    // 4. The talent point stays at 1.
    const int next = Add(level, 1);
    return Join({"升级消耗 ", "天赋点 " + Helper::GetColoredText(1, Colors::Green),
                 "道心 " + GetCountValue(Multiply(next, TianFu::CostDaoXin), player->DaoXin.TotalCount),
                 "顿悟点 " + GetCountValue(Multiply(next, TianFu::CostDunWuDian), player->DunWuDian)},
                Helper::NewLine);
}

}
