/*
 * Keeps the started timers in one shared list and wakes for the earliest of them with a single
 * alarm on the reactor's thread. When the alarm goes off, the due ticks go to the pool and the
 * alarm is set again. One mutex guards the list and the timers' states. It is not held while a
 * callback runs, so a callback may start or stop timers.
 */
#include "engine/time/Timer.h"

#include "engine/core/Log.h"
#include "engine/time/Pool.h"
#include "engine/time/Reactor.h"

#include <asio/steady_timer.hpp>

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace Vantrel::Engine
{

/// The timers that are started, and the one alarm that wakes the reactor for the earliest of them.
struct Timer::Schedule
{
    std::mutex Mutex;
    std::condition_variable TickEnded;
    std::vector<std::shared_ptr<State>> Started;

    // The reactor's thread alone touches these two.
    asio::steady_timer Alarm{Reactor::GetContext()};
    std::optional<std::stop_callback<std::function<void()>>> OnShutdown;
};

/// Guarded by the schedule's mutex.
struct Timer::State
{
    std::function<void()> Callback;
    std::chrono::milliseconds Interval{};
    Clock::SteadyTime Due;
    /// A start is void once the pool that it was made for shuts down.
    std::stop_token Shutdown;
    /// Counts the starts and stops, each of which cancels a tick that still waits for a thread.
    unsigned Changes = 0;
    // The thread that runs the callback now, or the empty id between ticks.
    std::thread::id TickingOn;

    void Tick(unsigned changes)
    {
        Schedule& schedule = GetSchedule();
        std::unique_lock lock(schedule.Mutex);
        // A tick queued before a start or stop carries an old count and is dropped, as is one that
        // finds the previous tick still running.
        if (changes != Changes || TickingOn != std::thread::id())
            return;
        TickingOn = std::this_thread::get_id();
        lock.unlock();
        Log::Guard(Callback);
        lock.lock();
        TickingOn = {};
        schedule.TickEnded.notify_all();
    }
};

Timer::Timer(std::function<void()> callback) : state(std::make_shared<State>())
{
    state->Callback = std::move(callback);
}

Timer::~Timer()
{
    Stop();
    Schedule& schedule = GetSchedule();
    std::unique_lock lock(schedule.Mutex);
    // On the callback's own thread this wait would never end. The state outlives the timer there,
    // because the running tick shares it.
    if (state->TickingOn != std::this_thread::get_id())
        schedule.TickEnded.wait(lock, [this] { return state->TickingOn == std::thread::id(); });
}

void Timer::Start(std::chrono::milliseconds interval)
{
    {
        Schedule& schedule = GetSchedule();
        const std::scoped_lock lock(schedule.Mutex);
        // At least 1 ms, since `TakeDueTicks` divides by the interval.
        state->Interval = std::max(interval, std::chrono::milliseconds(1));
        state->Due = Clock::Steady() + state->Interval;
        state->Shutdown = Pool::GetShutdownToken();
        ++state->Changes;
        std::erase(schedule.Started, state);
        schedule.Started.push_back(state);
    }
    // Outside the block, because `GetNextDue` locks the same mutex, which is not recursive.
    SetAlarm();
}

void Timer::Stop()
{
    Schedule& schedule = GetSchedule();
    const std::scoped_lock lock(schedule.Mutex);
    ++state->Changes;
    std::erase(schedule.Started, state);
}

Timer::Schedule& Timer::GetSchedule()
{
    // Never destroyed, because timers may be statics themselves.
    static Schedule& schedule = *new Schedule;
    return schedule;
}

Clock::SteadyTime Timer::GetNextDue()
{
    Schedule& schedule = GetSchedule();
    const std::scoped_lock lock(schedule.Mutex);
    std::erase_if(schedule.Started, [](const auto& timer) { return timer->Shutdown.stop_requested(); });
    Clock::SteadyTime next = Clock::SteadyTime::max();
    for (const auto& timer : schedule.Started)
        next = std::min(next, timer->Due);
    return next;
}

std::vector<std::function<void()>> Timer::TakeDueTicks()
{
    Schedule& schedule = GetSchedule();
    const std::scoped_lock lock(schedule.Mutex);
    const Clock::SteadyTime now = Clock::Steady();
    std::vector<std::function<void()>> ticks;
    for (const auto& timer : schedule.Started)
    {
        if (timer->Due > now || timer->Shutdown.stop_requested())
            continue;
        // Moves to the first due time after now and keeps the rhythm: due at 1000 with an interval
        // of 100, a look at 1250 adds 100 * (2 + 1) and gives 1300.
        timer->Due += timer->Interval * ((now - timer->Due) / timer->Interval + 1);
        ticks.emplace_back([timer, changes = timer->Changes] { timer->Tick(changes); });
    }
    return ticks;
}

void Timer::SetAlarm()
{
    if (Clock::IsManual() || GetNextDue() == Clock::SteadyTime::max())
        return;
    Reactor::Post([] {
        Schedule& schedule = GetSchedule();
        // A new time cancels the wait before it, whose handler then returns without setting the
        // alarm again.
        schedule.Alarm.expires_at(GetNextDue());
        schedule.Alarm.async_wait([](std::error_code cancelled) {
            if (cancelled || Clock::IsManual())
                return;
            for (auto& tick : TakeDueTicks())
                Pool::Run(std::move(tick));
            SetAlarm();
        });
        // Comes after the wait has begun: if the token is signalled already, the callback runs at
        // once, and the cancel that it posts must find a wait to end.
        schedule.OnShutdown.emplace(Pool::GetShutdownToken(),
                                    [] { Reactor::Post([] { GetSchedule().Alarm.cancel(); }); });
    });
}

}
