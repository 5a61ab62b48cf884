/*
 * Shows the crafting and furnace ranks, the two materials and the sweep under way, above one row
 * for each suitable land. FillContent builds the rows, while UpdateCore touches only the page's
 * own labels, so each row has to follow its own land's progress. The upgrade buttons put their
 * price in a question, and send nothing until the player confirms and the validation passes.
 */
#include "ui/features/qi_dao/QiDaoUI.h"

#include "data/messages/Responses.h"
#include "data/rules/DataValidation.h"
#include "ui/battle/BattleRecordUI.h"
#include "ui/features/qi_dao/QiDaoItemUI.h"
#include "ui/framework/TierNames.h"

namespace Vantrel::Client::UI
{

void QiDaoUI::StartCore()
{
    SetVisible("ButtonXiuLian", player->GetLevelOrLunHuiLevel() >= ZhuangBei::ActivedLevel);
    OnClick("ButtonXiuLian", [this] { UpgradeQiDaoButtonClick(); });
    OnClick("ButtonUpgradeLuDing", [this] { UpgradeLuDingButtonClick(); });

    FillForEachPlayer([this] { FillContent(); });
    RedrawOn(Messages::QILINGCHANGED, Messages::QIANGHUASHICHANGED, Messages::QIDAOUPGRADE, Messages::LUDINGUPGRADE,
             Messages::SAODANGQILING);
    // Other kinds of battle arrive under the same message, so the replay opens only for a spirit's
    // challenge. The page redraws after any of them.
    OnRecord<BattleResponseModel>(Messages::BATTLE, [this](const auto& battle) {
        if (battle->BattleType == BattleResultType::TiaoZhanQiLing)
            BattleRecordUI::Show(battle);
        NeedUpdate = true;
    });
}

void QiDaoUI::UpdateCore()
{
    const LianQi& craft = player->Equipment;
    SetText("TextLevel", craft.Level > 0 ? TierNames::GetRank(craft.Level, "·炼器师") : "非炼器师");
    SetText("TextLuDing",
            craft.LuDingLevel > 0 ? TierNames::GetRank(craft.LuDingLevel, "·炼器炉", LevelType::Pin) : "无炼器炉");
    SetText("TextQiLing", player->Materials.QiLing);
    SetText("TextQiangHuaShi", player->Materials.QiangHuaShi);
    ShowSweep();
}

/// One row for each blessed land of the player's that has artifact spirits.
void QiDaoUI::FillContent()
{
    const Node list = ClearList("ScrollViewVertical/Viewport/Content");
    for (const auto& land : player->XianYuan.Items)
        if (land->RequiredLevel >= ZhuangBei::ActivedLevel)
            CreateChildUIFromTemplate<QiDaoItemUI>(list, {{"xianYuanItem", land}});
}

// Location ids start at 1 and the list at 0, so land 3 is read at index 2. Requiring an id above 0
// keeps that index from going negative.
void QiDaoUI::ShowSweep() const
{
    const LianQi& craft = player->Equipment;
    const bool isSweeping = craft.SaoDangTimestamp > 0 && craft.SaoDangId > 0;
    SetVisible("TextSaoDang", isSweeping);
    if (!isSweeping)
        return;
    const LocationData& location = GetAt(GameData::Instance.Locations, craft.SaoDangId - 1);
    SetText("TextSaoDang", Helper::GetColoredText("扫荡" + location.Name + "中...", location.ColorId));
}

// The part about DaoYin is left out when the upgrade needs none. The validation runs inside the
// confirmed action, so it judges the player's state at that moment, not when the question opened.
void QiDaoUI::UpgradeQiDaoButtonClick()
{
    const LianQi& craft = player->Equipment;
    Confirm(fmt::format("是否消耗{}顿悟{}修炼器道?", GetCountValue(craft.NeedDunWuDian, player->DunWuDian),
                        craft.NeedDaoYin > 0 ? GetCountValue(craft.NeedDaoYin, player->DaoYin.TotalDaoYin) : ""),
            [] { SendIfValid(DataValidation::ValidateUpgradeQiDao(*player), RequestType::UpgardeQiDao); });
}

void QiDaoUI::UpgradeLuDingButtonClick()
{
    const LianQi& craft = player->Equipment;
    Confirm(fmt::format("是否消耗{}强化石,{}器灵升级炼器炉?",
                        GetCountValue(craft.LuDingNeedQiangHuaShi, player->Materials.QiangHuaShi),
                        GetCountValue(craft.LuDingNeedQiLing, player->Materials.QiLing)),
            [] { SendIfValid(DataValidation::ValidateUpgradeLuDing(*player), RequestType::UpgardeLuDing); });
}

}
