/*
 * Gives the time from the system's clocks, or from stored values while a `ManualClock` exists.
 */
#include "engine/time/Clock.h"

#include "engine/core/Error.h"
#include "engine/time/Timer.h"

#include <algorithm>
#include <atomic>

namespace Vantrel::Engine
{

namespace
{

std::atomic<bool> manual;
std::atomic<Clock::WallTime> manualWall;
std::atomic<Clock::SteadyTime> manualSteady;

void MoveTo(Clock::SteadyTime time)
{
    // A due time that has already passed gives a span of zero, so neither clock runs backwards.
    const auto span = std::max(time - manualSteady.load(), Clock::SteadyTime::duration::zero());
    manualSteady = manualSteady.load() + span;
    manualWall = manualWall.load() + span;
}

}

Clock::WallTime Clock::Wall()
{
    return manual ? manualWall.load() : std::chrono::system_clock::now();
}

Clock::SteadyTime Clock::Steady()
{
    return manual ? manualSteady.load() : std::chrono::steady_clock::now();
}

bool Clock::IsManual()
{
    return manual;
}

ManualClock::ManualClock(Clock::WallTime start)
{
    if (manual)
        throw Error("The clock is already manual");
    manualWall = start;
    manualSteady = std::chrono::steady_clock::now();
    // Set last, so that a thread that sees the flag also finds both times in place.
    manual = true;
}

ManualClock::~ManualClock()
{
    manual = false;
    Timer::SetAlarm();
}

void ManualClock::Advance(std::chrono::milliseconds span)
{
    const Clock::SteadyTime end = Clock::Steady() + span;
    // The next due time is asked for after each round, since a tick may change it. With ticks due
    // at 300 and 600, advancing by 1000 stops at 300, 600 and 1000.
    for (Clock::SteadyTime due = Timer::GetNextDue(); due <= end; due = Timer::GetNextDue())
    {
        MoveTo(due);
        for (const auto& tick : Timer::TakeDueTicks())
            tick();
    }
    MoveTo(end);
}

}
