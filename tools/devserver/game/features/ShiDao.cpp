/*
 * Runs trials against other cultivators. A duel draws its rival at random, pays rewards for either
 * outcome and goes into a log, while a challenge names a rival from the player's own location.
 * Both send the battle first, then count it and send the status. A boost rolls a percentage and
 * stores it with its time.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Battle.h"
#include "tools/devserver/game/rules/Rivals.h"

#include <fmt/core.h>

namespace Vantrel::DevServer
{

namespace
{

constexpr int MaxLogLength = 20;

// Duels and challenges pass separate counts, so each kind has the full limit to itself.
bool HasChance(const Player& player, int used)
{
    return used < Tables.CommonConfig.DailyShiDaoCount || player.IsTestGroup;
}

/// It follows the battle, on which the trial screen counts for itself, so that the server's counts stand.
void SendStatus(Turn& turn, Player& player, const std::string& rewards)
{
    // The server applies the same string that it sends, so both sides work from one list of
    // rewards.
    player.ApplyRewards(rewards);
    ShiDaoStatusResponseModel status;
    status.ShiDaoCount = player.ShiDao.ShiDaoCount;
    status.TiaoZhanCount = player.ShiDao.TiaoZhanCount;
    status.Rewards = rewards;
    for (const ShiDaoLog& entry : player.ShiDao.BattleLog)
        status.Logs.push_back(ToJson(entry));
    turn.Send(status);
}

void Duel(Turn& turn, Player& player)
{
    ShiDao& trials = player.ShiDao;
    if (!HasChance(player, trials.ShiDaoCount))
        return DeclineBattle(turn, BattleResultType::NoCount);

    // The copy outlives the list it was picked from, since the rival's name and level are needed
    // again for the log.
    const RankingRecord rival = turn.Random.Pick(GetRivals(turn.Account));
    auto battle = Fight(turn, BattleResultType::BiShi, {rival.Name, rival.Level, rival.ZhongZuId});
    const int insight = battle.IsScuessful ? 10 : 2;
    battle.JiFen = battle.IsScuessful ? 3 : 1;
    // A win gives "ShiDaoJiFen:3|DunWuDian:10" and a defeat "ShiDaoJiFen:1|DunWuDian:2".
    battle.Rewards = fmt::format("ShiDaoJiFen:{}|DunWuDian:{}", battle.JiFen, insight);
    // The conditional yields the counter itself, so a single increment serves both outcomes.
    ++(battle.IsScuessful ? trials.TotalShiDaoWinCount : trials.TotalShiDaoDefeatCount);
    turn.Send(battle);

    ++trials.ShiDaoCount;
    // The oldest entry leaves before the new one is added, which keeps the log within
    // MaxLogLength.
    if (std::ssize(trials.BattleLog) >= MaxLogLength)
        trials.BattleLog.erase(trials.BattleLog.begin());
    // Times already includes this duel, because the total of wins or defeats went up above.
    trials.BattleLog.push_back({.Age = Subtract(turn.Now, player.CreatedTimestamp),
                                .Times = trials.TotalShiDaoWinCount + trials.TotalShiDaoDefeatCount,
                                .Level = player.Level,
                                .EnemeyLevel = rival.Level,
                                .EnemeyName = rival.Name,
                                .Rewards = insight,
                                .RewardsType = ResourceType::DunWuDian,
                                .IsWinner = battle.IsScuessful});
    SendStatus(turn, player, battle.Rewards);
}

void Challenge(Turn& turn, Player& player)
{
    const std::string name = turn.Name();
    const std::vector<RankingRecord> others = GetOthers(turn);
    // The result points into `others`, so that list has to live until the fight is over.
    const RankingRecord* rival = FindIf(others, [&](const RankingRecord& other) { return other.Name == name; });
    if (!rival || Helper::GetLocationId(rival->Level) != player.GetLocationId())
        return DeclineBattle(turn, BattleResultType::None);
    if (!HasChance(player, player.ShiDao.TiaoZhanCount))
        return DeclineBattle(turn, BattleResultType::NoCount);

    turn.Send(Fight(turn, BattleResultType::TiaoZhanNormal, {rival->Name, rival->Level, rival->ZhongZuId}));
    // Declined challenges have returned by now and use up no chance.
    ++player.ShiDao.TiaoZhanCount;
    SendStatus(turn, player, "");
}

void Boost(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateShiDaoBuff(player));
    ShiDao& trials = player.ShiDao;
    trials.BuffCount = 1;
    // The roll is made here and sent along, so the client shows the server's figure.
    trials.BuffPercent = turn.Random.Between(10, 30);
    trials.RequestBuffTimestamp = turn.Now;
    turn.Send(ResponseType::ShiDaoBuff,
              {.Id = trials.BuffCount, .ValueInt32 = trials.BuffPercent, .ValueInt64 = turn.Now});
}

}

RuleTable GetShiDaoRules()
{
    return {
        {RequestType::BiShi, Duel},
        {RequestType::ShiDaoTiaoZhan, Challenge},
        {RequestType::AddShiDaoBuff, Boost},
    };
}

}
