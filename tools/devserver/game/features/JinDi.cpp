/*
 * Turns guard duties into reputation with a race through one timed task, and lets the player fight
 * through a forbidden land layer by layer. The two meet in player.ShengWang: guarding raises the
 * value of a race, and Challenge hands that value to the land's Restore before it looks for an
 * open layer. Starting the guard empties ShouHuTimes, and RenewDay fills it again.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Battle.h"
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

/// What one layer of a forbidden land asks for.
constexpr int ShengWangPerGuard = 30;

// Entries are found by their race in ZhongZu, not by an id of their own.
std::shared_ptr<ShengWangItem> GetShengWang(const Player& player, int raceId)
{
    return GetIf(player.ShengWang.Items, [&](const ShengWangItem& item) { return item.ZhongZu == raceId; }, "race");
}

void FinishGuard(Turn& turn, Player& player, const VantrelTask& task)
{
    // The reference stays valid after the returned pointer is gone, because the player's list owns
    // the item as well.
    int& earned = GetShengWang(player, task.Id)->ShengWang;
    // Three duties earn 3 * 30 = 90 in one step.
    earned = Add(earned, task.TotalTimes * ShengWangPerGuard);
    turn.Send(ResponseType::ShengWang, {.Id = task.Id, .ValueInt32 = player.JinDi.ShouHuTimes, .ValueInt64 = earned});
}

constexpr TaskKind Guarding{
    .Status = ResponseType::ShouHuJinDiStatus,
    .GetSeconds = [](const Player&, const VantrelTask& task) { return 10.0 * task.TotalTimes; },
    .Finish = FinishGuard,
    .IgnoresTimeRatio = true,
};

/// All of the day's guard duties are done at once.
void Guard(Turn& turn, Player& player)
{
    // Reputation is earned once the player belongs to a race.
    Require(player.ZhongZu.Id > 0, "此功能在道友选择种族之后开启");
    const int raceId = GetShengWang(player, turn.Id())->ZhongZu;
    Require(!player.JinDi.ShouHuTask, "正在守护禁地");
    Require(player.JinDi.ShouHuTimes > 0, "今日已守护禁地，请明日再进行尝试");
    // std::exchange moves the whole count into the task and leaves 0, so the check above refuses
    // another start until the next renewal. Three duties make one task of 30 seconds.
    Guarding.Start(turn, player.JinDi.ShouHuTask, raceId, std::exchange(player.JinDi.ShouHuTimes, 0));
    turn.Send(ResponseType::ShengWang, {.Id = raceId, .ValueInt32 = 0});
}

void PollGuard(Turn& turn, Player& player)
{
    Guarding.Poll(turn, player.JinDi.ShouHuTask);
}

// The next layer needs RequiredLevel plus the layers already beaten: with 200 and 3 beaten, level
// 203. ExploredLevel caps how many can be beaten, however high the player's level is.
bool HasOpenLayer(const Player& player, const JinDiItem& land)
{
    return land.TiaoZhanLevel < land.ExploredLevel &&
           land.RequiredLevel + land.TiaoZhanLevel <= player.GetLevelOrLunHuiLevel();
}

void Challenge(Turn& turn, Player& player)
{
    const JinDiData& row = GetById(Tables.JinDis, turn.Id());
    const auto known = FindById(player.JinDi.Items, row.Id);
    // A land that was never challenged gets a temporary item, which joins the player's list only
    // after the check has passed and the fight is over.
    const auto land = known ? known : std::make_shared<JinDiItem>(JinDiItem{.Id = row.Id, .ZhongZuId = row.ZhongZu});
    // A player without a race of their own has earned no reputation with any race yet.
    land->Restore(player.ShengWang.GetShengWangValue(row.ZhongZu, player.ZhongZu.Id));
    Require(HasOpenLayer(player, *land), "声望或境界不足，无法挑战");

    auto battle = Fight(turn, BattleResultType::TiaoZhanJinDi,
                        {.Name = row.Name,
                         .Level = land->RequiredLevel + land->TiaoZhanLevel,
                         .ZhongZuId = row.ZhongZu,
                         .Grade = land->TiaoZhanLevel + 1});
    // Stored after a defeat as well, then with no layer beaten.
    if (!known)
        player.JinDi.Items.push_back(land);
    land->TiaoZhanLevel += battle.IsScuessful;
    // Tested again after a win has raised the layer; an id of 0 says that no further layer is open
    // now.
    battle.JinDiItemId = HasOpenLayer(player, *land) ? row.Id : 0;
    turn.Send(ResponseType::TiaoZhanJinDi, {.Id = row.Id, .ValueInt32 = land->TiaoZhanLevel});
    turn.Send(battle);
}

}

RuleTable GetJinDiRules()
{
    return {
        {RequestType::ShouHuJinDi, Guard},
        {RequestType::GetShouHuJinDiStatus, PollGuard},
        {RequestType::TiaoZhanJinDi, Challenge},
    };
}

}
