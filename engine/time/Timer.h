#pragma once

#include "engine/time/Clock.h"

#include <functional>
#include <memory>
#include <vector>

namespace Vantrel::Engine
{

/// A periodic timer whose callback runs on the pool. Any thread may start and stop it. Its ticks never overlap, missed
/// ones are not made up for, and `Pool::Shutdown` stops it.
class Timer
{
public:
    /// The timer is stopped at first. An exception that leaves the callback is logged.
    explicit Timer(std::function<void()> callback);
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;

    /// Waits for a tick that runs on another thread, so the callback may use whatever outlives the timer.
    ~Timer();

    /// The first tick comes `interval` from now, whether or not the timer was running, then one every `interval`.
    void Start(std::chrono::milliseconds interval);

    /// Parks the timer until the next `Start`.
    void Stop();

private:
    friend class ManualClock;
    struct State;
    struct Schedule;

    static Schedule& GetSchedule();
    static Clock::SteadyTime GetNextDue();
    static std::vector<std::function<void()>> TakeDueTicks();
    static void SetAlarm();

    std::shared_ptr<State> state;
};

}
