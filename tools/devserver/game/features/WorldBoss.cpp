/*
 * Runs a boss shared by the whole world. Its stage and the recent kills live in World, while
 * attack counts, earnings and unopened fortunes live in the player's own record. An attack fights
 * the current stage and pays for a defeat as well as a win, but a win also records the kill and
 * moves the world on. A fortune earned by attacking is opened later by a request of its own.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Battle.h"
#include "tools/devserver/game/rules/Rivals.h"

#include <fmt/core.h>

namespace Vantrel::DevServer
{

namespace
{

constexpr int LastStage = 9;
constexpr int MaxLogLength = 20;

// Stages count from 1, and a stage past the end of the list takes its last name: with 7 names,
// stage 9 reads index 6.
const std::string& GetBossName(const Player& player, int stage)
{
    const auto& names = player.LunHuiLocation().Bosses;
    return GetAt(names, std::min<std::int64_t>(stage, std::ssize(names)) - 1);
}

void SendInfo(Turn& turn, Player&)
{
    turn.Send(ResponseType::WorldBossInfo, {.Count = turn.World.BossStage, .Message = "魔焰滔天"});
}

// The made-up kills are spread evenly over the player's age so far, in order of stage. If
// FirstBossStage were 4, they would fall at a quarter, a half and three quarters of it. The
// recorded kills follow them.
void SendLog(Turn& turn, Player& player)
{
    WorldBossLogResponseModel log;
    const std::vector<RankingRecord> rivals = GetRivals(turn.Account);
    // Made-up cultivators beat the stages before the one at which the server starts.
    for (int stage = 1; stage < World::FirstBossStage; ++stage)
        log.Records.push_back({.Years = Helper::GetAgeInYears(player.Age * stage / World::FirstBossStage),
                               .PlayerName = GetAt(rivals, stage).Name,
                               .BossName = GetBossName(player, stage),
                               .Stage = stage});
    log.Records.insert(log.Records.end(), turn.World.BossKills.begin(), turn.World.BossKills.end());
    turn.Send(log);
}

void RecordKill(World& world, const Player& player, const std::string& bossName)
{
    if (std::ssize(world.BossKills) >= MaxLogLength)
        world.BossKills.erase(world.BossKills.begin());
    world.BossKills.push_back({.Years = Helper::GetAgeInYears(player.Age),
                               .PlayerName = player.Name,
                               .BossName = bossName,
                               .Stage = world.BossStage});
    // The stage runs from 1 to LastStage and then starts again: 8 % 9 + 1 is 9, and 9 % 9 + 1 is
    // 1. It moves after the entry is written, because the entry names the stage just beaten.
    world.BossStage = world.BossStage % LastStage + 1;
}

void Attack(Turn& turn, Player& player)
{
    if (!DataValidation::ValidateWorldBossAttack(player).IsValidated)
        return DeclineBattle(turn, BattleResultType::NoWorldBossCount);

    WorldBoss& record = player.WorldBoss;
    const int location = player.GetLunHuiLocation();
    // The stage is read once, so the fight, the earnings and the fortune all belong to the same
    // one.
    const int stage = turn.World.BossStage;
    const auto battle = Fight(turn, BattleResultType::WorldBoss,
                              {.Name = GetBossName(player, stage), .Level = location * 100, .Stage = stage});
    // A win pays double. At stage 5 in location 3 it brings 10 ChuDao and 6 JieYuan, a defeat 5
    // and 3; the fortune's count is 2 or 1.
    const int share = battle.IsScuessful ? 2 : 1;

    WorldBossStatusResponseModel status;
    status.AttackCount = ++record.AttackCount;
    status.ChuDao = share * stage;
    status.JieYuan = share * location;
    status.JiYuanItems = {{.LocationId = location, .Level = stage, .Count = share}};
    record.ChuDao += status.ChuDao;
    record.JieYuan += status.JieYuan;
    record.AddJiYuan(location, stage, share);
    // The replay shows the latest status as the battle's rewards.
    turn.Send(status);

    ++(battle.IsScuessful ? record.TotalWinCount : record.TotalDefeatCount);
    turn.Send(battle);
    // This has to wait until the fight and the earnings are settled, as it moves the shared stage
    // for the next attack by any player.
    if (battle.IsScuessful)
        RecordKill(turn.World, player, battle.Rival);
}

void ClaimFortune(Turn& turn, Player& player)
{
    const int location = turn.Id();
    const int stage = turn.Count();
    Require(DataValidation::ValidateGetJiYuan(player, location, stage));
    const auto isClaimed = [&](const JiYuanItem& item) { return item.LocationId == location && item.Level == stage; };
    const auto fortune = GetIf(player.WorldBoss.JiYuan, isClaimed, "fortune");

    std::vector<std::string> entries;
    for (const ResourceType type : fortune->GetRewardTypes())
    {
        const int least = fortune->GetRewardBaseValue(type, location, stage);
        // The draw runs from the base value to twice that, so a base of 50 gives 50 to 100.
        // Entries take the same form as the duel rewards, a type and an amount with bars between
        // them.
        entries.push_back(fmt::format("{}:{}", ToString(type), turn.Random.Between(least, 2 * least)));
    }
    const std::string rewards = Join(entries, "|");
    // The rewards are worked out before this call because they depend on the fortune, which may
    // leave the record here.
    player.WorldBoss.ConsumeJiYuan(fortune);
    turn.Send(ResponseType::JiYuanConsumed, {.Id = location, .Count = stage});
    player.ApplyRewards(rewards);
    turn.Send(ResponseType::GetJiYuan, {.Message = rewards});
}

}

RuleTable GetWorldBossRules()
{
    return {
        {RequestType::GetWorldBossInfo, SendInfo},
        {RequestType::WorldBossLogs, SendLog},
        {RequestType::AttackWorldBoss, Attack},
        {RequestType::GetJiYuan, ClaimFortune},
    };
}

}
