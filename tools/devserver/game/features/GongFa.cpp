/*
 * Raises arts, finds techniques by a timed search, and upgrades, switches and reorders the
 * techniques found. Seek starts the search and a poll leads to FinishSeeking, which either adds to
 * XunDaoPoints or spends them on a new technique, so luckless searches still bring the next find
 * closer. The OrderId given to a find is what MoveTechnique later swaps.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

void UpgradeArt(Turn& turn, Player& player)
{
    const DaoShuData& art = GetById(Tables.DaoShus, turn.Id());
    // The level to be reached, which also sets the price: an art at level 3 pays for level 4.
    const int level = Extensions::GetValue(player.GongFa.DaoShuItems, art.Id) + 1;
    // Arts other than ShenHun cost no merit, so the check and the payment below work with 0 for
    // them.
    const int merit = art.Id == GongFa::ShenHun ? level * GongFa::ShenHunCostRatio : 0;
    Require(DataValidation::ValidateUpgradeDaoShu(player, art));
    Require(player.GongDe >= merit, "功德不足");

    // The factor is a percentage of UpgradeExp: if art.Level and DaoShuXiuWeiCost add up to 10,
    // reaching level 4 costs 40 percent.
    turn.PayExp(player.Exp.UpgradeExp * (level * (art.Level + GongFa::DaoShuXiuWeiCost)) / 100, "升级道术");
    turn.Pay(ResourceType::DunWuDian, Multiply(level, GongFa::DaoShuDunWuDianCost + art.Level * 10));
    turn.Pay(ResourceType::GongDe, merit);
    Extensions::AppendValues(player.GongFa.DaoShuItems, {{art.Id, 1}});
    turn.Send(ResponseType::UpgradeDaoShu, {.Id = art.Id, .ValueInt32 = level});
}

/// A search brings points, and a technique with luck or once the points are full.
void FinishSeeking(Turn& turn, Player& player, const VantrelTask&)
{
    GongFa& gongFa = player.GongFa;
    turn.Send(ResponseType::XunDaoStatus, {.Id = 0, .ValueInt32 = ++gongFa.XunDaoRequestedCount});
    // A quarter of the maximum, rounded down. With a maximum of 100, three luckless searches reach
    // 75, and the fourth brings a technique for certain, as 75 + 25 is no longer below 100.
    const int points = gongFa.GetMaxDaoFaPoints() / 4;
    // The points are compared first, so luck is rolled only when they do not already decide the
    // outcome.
    if (gongFa.XunDaoPoints + points < gongFa.GetMaxDaoFaPoints() && !turn.IsLucky(25))
    {
        gongFa.XunDaoPoints += points;
        return turn.Send(ResponseType::DaoFa, {.Count = points});
    }

    // Only techniques that the player lacks are candidates, so a search brings no duplicates.
    std::vector<const DaoFaData*> unknown;
    for (const DaoFaData& row : Tables.DaoFas)
        if (!FindById(gongFa.DaoFaItems, row.Id))
            unknown.push_back(&row);
    const DaoFaData& found = *turn.Random.Pick(unknown);
    // A BeiDong technique gets -1 and so takes no place in the order; any other goes one above the
    // highest place so far.
    const int order = DaoFaType{found.Type} == DaoFaType::BeiDong ? -1 : gongFa.MaxShengYanOrder + 1;
    gongFa.DaoFaItems.insert(gongFa.DaoFaItems.begin(),
                             std::make_shared<DaoFaItem>(DaoFaItem{.Id = found.Id, .OrderId = order}));
    // A lucky find clears the points too, so the next search starts from zero.
    gongFa.XunDaoPoints = 0;
    turn.Send(ResponseType::DaoFa, {.Id = found.Id, .ValueInt32 = order});
}

constexpr TaskKind Seeking{
    .Status = ResponseType::XunDaoStatus,
    .GetSeconds = [](const Player& player,
                     const VantrelTask&) { return player.GongFa.GetXunDaoMilliSeconds() / 1000.0; },
    .Finish = FinishSeeking,
};

void Seek(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateXunDao(player));
    Seeking.Start(turn, player.GongFa.XunDaoTask, 1);
}

void PollSeeking(Turn& turn, Player& player)
{
    Seeking.Poll(turn, player.GongFa.XunDaoTask);
}

void UpgradeTechnique(Turn& turn, Player& player)
{
    DaoFaItem& technique = *GetById(player.GongFa.DaoFaItems, turn.Id());
    Require(DataValidation::ValidateUpgradeDaoFa(player, &technique));
    // Paid before the level changes, so that the prices are the ones that the check has seen.
    turn.Pay(ResourceType::DaoYin, technique.NeedDaoYin);
    turn.Pay(ResourceType::QianNeng, technique.NeedQianNeng);
    turn.Pay(ResourceType::DunWuDian, technique.NeedDunWuDian);
    // The bool adds 1 or 0. A full technique goes on to level 1 of the next big level, any other
    // rises by one level.
    technique.BigLevel += technique.IsFull;
    technique.Level = technique.IsFull ? 1 : technique.Level + 1;
    turn.Send(ResponseType::UpgradeDaoFa,
              {.Id = technique.Id, .ValueInt32 = technique.Level, .ValueInt64 = technique.BigLevel});
}

void SwitchTechnique(Turn& turn, Player& player)
{
    DaoFaItem& technique = *GetById(player.GongFa.DaoFaItems, turn.Id());
    const int uses = turn.Count();
    Require(DataValidation::ValidateJiHuoDaoFa(player, &technique, uses));
    technique.IsActive = !technique.IsActive;
    // The uses last only as long as the technique is active; switching it off sets them to 0.
    technique.ShengYanCount = technique.IsActive ? uses : 0;
    turn.Send(ResponseType::JiHuoDaoFa,
              {.Id = technique.Id, .Count = technique.IsActive, .ValueInt32 = technique.ShengYanCount});
}

void MoveTechnique(Turn& turn, Player& player)
{
    DaoFaItem& technique = *GetById(player.GongFa.DaoFaItems, turn.Id());
    const int up = turn.Count() > 0 ? 1 : -1;
    Require(DataValidation::ValidateMoveDaoFa(player, technique, up > 0));
    // Moving up means a lower OrderId: from 3, up looks for 3 - 1 = 2 and down for 3 - (-1) = 4.
    // Without such a neighbour the order stays as it is.
    const auto isNeighbour = [&](const DaoFaItem& other) { return other.OrderId == technique.OrderId - up; };
    if (const auto neighbour = FindIf(player.GongFa.DaoFaItems, isNeighbour))
        std::swap(neighbour->OrderId, technique.OrderId);
    turn.Send(ResponseType::MoveDaoFa, {.Id = technique.Id, .ValueInt32 = up});
}

}

RuleTable GetGongFaRules()
{
    return {
        {RequestType::UpgradeDaoShu, UpgradeArt},   {RequestType::XunDao, Seek},
        {RequestType::XunDaoStatus, PollSeeking},   {RequestType::UpgradeDaoFa, UpgradeTechnique},
        {RequestType::JiHuoDaoFa, SwitchTechnique}, {RequestType::MoveDaoFa, MoveTechnique},
    };
}

}
