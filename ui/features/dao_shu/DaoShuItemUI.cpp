/*
 * Shows one dao art with its level, its present and next effect and the price of the next level,
 * and sends the upgrade. The art's row is fixed at start, while its level is read from the player
 * on each draw, so an upgrade message needs only a redraw.
 */
#include "ui/features/dao_shu/DaoShuItemUI.h"

#include "data/rules/DataValidation.h"

namespace Vantrel::Client::UI
{

void DaoShuItemUI::StartCore()
{
    art = GetRef<DaoShuData>("daoShuData");
    SetText("TextName", Helper::GetColoredText(art->Name + GetLevelName(art->Level, LevelType::Jie), art->Level));
    SetText("TextDescription", art->Description);
    OnClick("ButtonAction", [this] {
        // Checked at the click, against what the player holds then and not when the row was drawn.
        SendIfValid(DataValidation::ValidateUpgradeDaoShu(*player, *art), RequestType::UpgradeDaoShu, art->Id);
    });
    RedrawOn(Messages::UPGRADEDAOSHU);
}

void DaoShuItemUI::UpdateCore()
{
    const GongFa& gongFa = player->GongFa;
    const std::int64_t level = Extensions::GetValue(gongFa.DaoShuItems, art->Id);
    SetText("TextCount", fmt::format("{}/{}", level, Multiply(art->Level, GongFa::DaoShuMaxLevelRatio)));
    SetText("TextBuff", Format(art->Effort, gongFa.GetDaoShuBuff(art->Id)) + "，下一级 " +
                            Format(art->Effort, gongFa.GetDaoShuNextBuff(art->Id)));
    SetText("TextCost", GetUpgradeCost(level + 1));
}

std::string DaoShuItemUI::GetUpgradeCost(std::int64_t nextLevel) const
{
    const std::int64_t grade = art->Level;
    // A percentage of UpgradeExp: the third level of a grade 2 art takes 3 * (2 +
    // DaoShuXiuWeiCost) percent, and 3 * (20 + DaoShuDunWuDianCost) insight points.
    const auto expPercent = static_cast<double>(Multiply(nextLevel, grade + GongFa::DaoShuXiuWeiCost));
    const std::int64_t insight = Multiply(nextLevel, grade * 10 + GongFa::DaoShuDunWuDianCost);
    std::vector<std::string> lines{
        "升级消耗 ",
        Global::GetExpDisplayString(player->Exp.UpgradeExp * expPercent / 100, Colors::Green),
        "顿悟点 " + GetCountValue(insight, player->DunWuDian),
    };
    // This one art also lists a price in merit, which grows by ShenHunCostRatio with each level.
    if (art->Id == GongFa::ShenHun)
        lines.push_back("功德 " + GetCountValue(nextLevel * GongFa::ShenHunCostRatio, player->GongDe));
    return Join(lines, Helper::NewLine);
}

}
