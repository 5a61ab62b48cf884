#pragma once

#include <cstdint>

namespace Vantrel::Data
{

/// A timed task that the server started. Its duration passes through `Player::GetMillisecondsByTimeRatio`.
struct VantrelTask
{
    /// The item or place that it works on.
    int Id = 0;
    std::int64_t StartTime = 0;
    /// How often it repeats.
    int TotalTimes = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("StartTime", self.StartTime);
        field("TotalTimes", self.TotalTimes);
    }
};

/// The stay in a secret realm.
struct MiJingTask : VantrelTask
{
    std::int64_t LastRequestTimestamp = 0;

    MiJingTask() = default;
    MiJingTask(int id, std::int64_t startTime) : VantrelTask{id, startTime} {}

    static void Fields(auto& self, auto&& field)
    {
        VantrelTask::Fields(self, field);
        field("LastRequestTimestamp", self.LastRequestTimestamp);
    }
};

}
