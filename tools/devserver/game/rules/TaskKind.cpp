/*
 * Runs timed tasks without a timer: a start stores the time, and a later Poll compares it with the
 * time of its own turn. Starting and polling come in two forms, for a single slot and for a list.
 * Both forms of Poll take ended tasks out of storage and send the statuses before they call
 * Finish, so a Finish that starts a new task neither loses it nor has its report followed by an
 * idle status.
 */
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

// The duration is worked out at each poll, so a changed time ratio also affects a task that
// already runs. A start at 1000 with a duration of 5000 is due from 6000 on, that moment included.
bool IsDue(const TaskKind& kind, const Turn& turn, const VantrelTask& task)
{
    const Player& player = *turn.Account.Player;
    const double nominal = kind.GetSeconds(player, task) * 1000;
    const auto duration =
        kind.IgnoresTimeRatio ? Saturate<std::int64_t>(nominal) : player.GetMillisecondsByTimeRatio(nominal);
    return turn.Now >= Add(task.StartTime, duration);
}

void Report(const TaskKind& kind, Turn& turn, const VantrelTask& task)
{
    constexpr int Running = 1;
    // With the times in Count, ValueInt32 only says that a task runs.
    if (kind.ReportsTimesInCount)
        turn.Send(kind.Status,
                  {.Id = task.Id, .Count = task.TotalTimes, .ValueInt32 = Running, .ValueInt64 = task.StartTime});
    else
        turn.Send(kind.Status, {.Id = task.Id, .ValueInt32 = task.TotalTimes, .ValueInt64 = task.StartTime});
}

void ReportIdle(const TaskKind& kind, Turn& turn)
{
    if (!kind.HasNoIdleStatus)
        turn.Send(kind.Status, {.Id = 0});
}

}

void TaskKind::Start(Turn& turn, std::optional<VantrelTask>& slot, int id, int times) const
{
    // Replaces whatever the slot holds without finishing it, so a caller must check for a running
    // task first.
    Report(*this, turn, slot.emplace(VantrelTask{id, turn.Now, times}));
}

void TaskKind::Start(Turn& turn, std::vector<VantrelTask>& tasks, int id, int times) const
{
    Report(*this, turn, tasks.emplace_back(VantrelTask{id, turn.Now, times}));
}

void TaskKind::Poll(Turn& turn, std::optional<VantrelTask>& slot) const
{
    if (slot && !IsDue(*this, turn, *slot))
        return Report(*this, turn, *slot);
    ReportIdle(*this, turn);
    if (const auto ended = std::exchange(slot, std::nullopt))
        Finish(turn, *turn.Account.Player, *ended);
}

void TaskKind::Poll(Turn& turn, std::vector<VantrelTask>& tasks) const
{
    std::vector<VantrelTask> running;
    std::vector<VantrelTask> ended;
    for (const VantrelTask& task : tasks)
        (IsDue(*this, turn, task) ? ended : running).push_back(task);
    tasks = running;

    // The idle status empties the client's list, and the reports fill it again.
    if (running.empty() || !ended.empty())
        ReportIdle(*this, turn);
    for (const VantrelTask& task : running)
        Report(*this, turn, task);
    for (const VantrelTask& task : ended)
        Finish(turn, *turn.Account.Player, task);
}

}
