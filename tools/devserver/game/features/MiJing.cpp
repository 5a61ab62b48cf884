/*
 * Keeps one meditation session per player as a start stamp, where zero means idle, and a running
 * total of the time spent. The total counts against a cap from the common configuration, and
 * stopping a session pays insight for its length. The practice tick calls LimitMeditation, which
 * ends a session that has reached the cap through the same Stop that the client uses.
 */
#include "tools/devserver/game/features/Features.h"

namespace Vantrel::DevServer
{

namespace
{

/// The milliseconds of meditation that bring an insight point, at a comprehension of 100.
constexpr int InsightInterval = 10'000;

int GetTimeLeft(const MiJingTask& task)
{
    return std::max(0, Subtract(Saturate<int>(Tables.CommonConfig.MiJingMaxHours * 3'600'000), task.TotalTimes));
}

void SendStatus(Turn& turn, Player& player)
{
    turn.Send(ResponseType::MiJingStatus,
              {.ValueInt32 = player.MiJingTask.TotalTimes, .ValueInt64 = player.MiJingTask.StartTime});
}

void Start(Turn& turn, Player& player)
{
    Require(player.MiJingTask.StartTime == 0, "正在冥想中");
    Require(GetTimeLeft(player.MiJingTask) > 0, "冥想时间已用完，请百年后再来");
    player.MiJingTask.StartTime = turn.Now;
    SendStatus(turn, player);
}

void Stop(Turn& turn, Player& player)
{
    MiJingTask& task = player.MiJingTask;
    Require(task.StartTime != 0, "尚未开始冥想");
    // The clamp keeps the total within the cap when the stop comes late.
    const int spent = std::clamp(Saturate<int>(Subtract(turn.Now, task.StartTime)), 0, GetTimeLeft(task));
    task.StartTime = 0;
    task.TotalTimes += spent;
    SendStatus(turn, player);
    // For 120'000 ms at a WuXing of 150 this grants 120'000 * 150 / 100 / 10'000 = 18.
    turn.Grant(ResourceType::DunWuDian, Multiply(spent, player.WuXing) / 100 / InsightInterval);
}

}

RuleTable GetMiJingRules()
{
    return {
        {RequestType::GetMiJingStatus, SendStatus},
        {RequestType::StartMiJing, Start},
        {RequestType::StopMiJing, Stop},
    };
}

void LimitMeditation(Turn& turn, Player& player)
{
    const MiJingTask& task = player.MiJingTask;
    // The idle test comes first, because Stop refuses a player who is not meditating.
    if (task.StartTime != 0 && Subtract(turn.Now, task.StartTime) >= GetTimeLeft(task))
        Stop(turn, player);
}

}
