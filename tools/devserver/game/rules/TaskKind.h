#pragma once

#include "tools/devserver/game/rules/Turn.h"

namespace Vantrel::DevServer
{

/// A kind of timed task. A task ends when the client asks for its status and its time is up.
struct TaskKind
{
    /// The message that reports a running task or, with id 0, that none runs.
    ResponseType Status;
    /// How long the task takes before the player's time ratio shortens it.
    double (*GetSeconds)(const Player& player, const VantrelTask& task);
    /// Grants what the task brings.
    void (*Finish)(Turn& turn, Player& player, const VantrelTask& task);

    // What sets one kind apart from all the others.
    bool IgnoresTimeRatio = false;
    bool ReportsTimesInCount = false;
    bool HasNoIdleStatus = false;

    void Start(Turn& turn, std::optional<VantrelTask>& slot, int id, int times = 0) const;
    void Start(Turn& turn, std::vector<VantrelTask>& tasks, int id, int times) const;

    /// Ends the tasks whose time is up and reports the others.
    void Poll(Turn& turn, std::optional<VantrelTask>& slot) const;
    void Poll(Turn& turn, std::vector<VantrelTask>& tasks) const;
};

}
