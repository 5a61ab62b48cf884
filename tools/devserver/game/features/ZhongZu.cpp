/*
 * Handles a player's race: its status, a change of race and the challenge to its chief. The chief
 * is either the player, marked by a flag on the account, or a made-up rival looked up afresh when
 * needed. A change of race clears that flag and a fought challenge sets it to the result. A change
 * also sends the status again, so that the client sees the new chief.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Battle.h"
#include "tools/devserver/game/rules/Rivals.h"

namespace Vantrel::DevServer
{

namespace
{

constexpr int DailyChallenges = 5;

/// The made-up cultivator who leads the player's race, unless the player does.
std::optional<RankingRecord> FindRivalChief(const Account& account)
{
    for (const RankingRecord& rival : GetRivals(account))
        if (rival.IsZuZhang && rival.ZhongZuId == account.Player->ZhongZu.Id)
            return rival;
    // Also the outcome when the player is the chief, since GetRivals then gives that race no
    // made-up one.
    return std::nullopt;
}

void SendStatus(Turn& turn, Player& player)
{
    LocationZhongZuResponseModel status;
    status.ZuZhang = turn.Account.IsZuZhang ? player.Name : FindRivalChief(turn.Account).value_or(RankingRecord()).Name;
    status.RequestTiaoZhanTimestamp = turn.Account.ZuZhangChallengedAt;
    // The invented share falls with the id, such as 1260 for race 1 and 630 for race 2, and the
    // player adds one to their own race.
    for (const ZhongZuData& race : Tables.ZhongZus)
        status.Populations[race.Id] = Divide(1260, race.Id) + (race.Id == player.ZhongZu.Id);
    turn.Send(status);
}

void Change(Turn& turn, Player& player)
{
    const int id = GetById(Tables.ZhongZus, turn.Id()).Id;
    const bool isFirst = player.ZhongZu.Id == 0;
    Require(id != player.ZhongZu.Id, "切换种族失败，目标种族相同");
    Require((isFirst && player.Level >= JinDi::ActivedLevel) || player.ChangeZhongZuCount > 0, "没有切换种族的机会");

    player.ZhongZu.Id = id;
    // The post does not move to the new race. Clearing it before SendStatus lets the status name
    // that race's rival chief.
    turn.Account.IsZuZhang = false;
    if (!isFirst)
        ++player.ZhongZu.ChangedCount;
    turn.Send(ResponseType::ChangeZhongZu, {.Id = id, .ValueInt32 = player.ZhongZu.ChangedCount});
    if (!isFirst)
        ClearTianFu(turn, player);
    SendStatus(turn, player);
}

void ChallengeChief(Turn& turn, Player& player)
{
    const auto chief = FindRivalChief(turn.Account);
    if (!chief)
        return DeclineBattle(turn, BattleResultType::NoZuZhang);
    // The race screen lets the last second of the wait pass.
    if (turn.Now + 1000 <= Add(turn.Account.ZuZhangChallengedAt, Tables.CommonConfig.TiaoZhanZuZhangInterval))
        return DeclineBattle(turn, BattleResultType::None);
    if (player.ZhongZu.TiaoZhanCount >= DailyChallenges && !player.IsTestGroup)
        return DeclineBattle(turn, BattleResultType::NoCount);

    const auto battle = Fight(turn, BattleResultType::TiaoZhanZuZhang, {chief->Name, chief->Level, chief->ZhongZuId});
    turn.Account.IsZuZhang = battle.IsScuessful;
    // Set after a defeat as well, so either result starts the wait again.
    turn.Account.ZuZhangChallengedAt = turn.Now;
    // The race screen counts the same in the client's player.
    ++player.ZhongZu.TiaoZhanCount;
    turn.Send(battle);
}

}

RuleTable GetZhongZuRules()
{
    return {
        {RequestType::LocationZhongZuStatus, SendStatus},
        {RequestType::ChangeZhongZu, Change},
        {RequestType::TiaoZhanZuZhang, ChallengeChief},
    };
}

}
