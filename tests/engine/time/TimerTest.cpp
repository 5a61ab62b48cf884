/*
 * Checks timers on a manual clock, where time moves only through Advance, and timers and pool
 * tasks on the real clock. The real-clock tests wait on semaphores and latches instead of fixed
 * sleeps, and they shut the pool down to see what ends, what is dropped and what can start again.
 */
#include "engine/time/Timer.h"

#include "engine/time/Pool.h"

#include <gmock/gmock.h>

#include <atomic>
#include <condition_variable>
#include <latch>
#include <semaphore>

namespace Vantrel::Engine
{

using namespace std::chrono_literals;

TEST(Timer, AManualClockFiresEachTickAtItsOwnTime)
{
    ManualClock clock(Clock::WallTime{});
    std::vector<std::chrono::nanoseconds> ticks;
    Timer timer([&] { ticks.push_back(Clock::Wall().time_since_epoch()); });

    timer.Start(10s);
    clock.Advance(25s);
    // The restart at 25 s counts anew, so the next tick comes at 35 s and not at 30 s.
    timer.Start(10s);
    clock.Advance(10s);
    timer.Stop();
    clock.Advance(1h);

    EXPECT_THAT(ticks, testing::ElementsAre(10s, 20s, 35s));
    EXPECT_EQ(Clock::Wall().time_since_epoch(), 1h + 35s);
}

TEST(Timer, ItEndsWithItsOwnerEvenInsideItsOwnTick)
{
    ManualClock clock;
    int ticks = 0;
    std::unique_ptr<Timer> timer;
    timer = std::make_unique<Timer>([&] {
        // The count below is reached through the running callback, so the callback has to outlive
        // the timer that it destroys.
        timer.reset();
        ++ticks;
    });

    timer->Start(1s);
    clock.Advance(5s);

    EXPECT_EQ(ticks, 1);
}

TEST(Timer, OnTheRealClockItKeepsTickingAfterAFailedTickAndAfterAShutdown)
{
    std::counting_semaphore<> ticks(0);
    Timer timer([&] {
        ticks.release();
        throw std::runtime_error("A failed tick");
    });
    for (int run = 0; run < 2; ++run)
    {
        timer.Start(1ms);
        // A second tick shows that the exception of the first did not stop the timer.
        EXPECT_TRUE(ticks.try_acquire_for(30s) && ticks.try_acquire_for(30s));
        Pool::Shutdown();
        // Drains the leftover ticks, which the next run would otherwise take for its own.
        while (ticks.try_acquire())
            ;
    }
}

TEST(Pool, AShutdownEndsTheWaitsAndDropsWhatHasNotBegun)
{
    Timer timer([] {});
    timer.Start(1h);
    std::latch blocked(4);
    std::atomic<int> finished = 0;
    for (int task = 0; task < 4; ++task)
        Pool::Run([&] {
            blocked.count_down();
            std::mutex mutex;
            std::unique_lock lock(mutex);
            // The condition is never true, so only the shutdown token can end this wait.
            std::condition_variable_any().wait(lock, Pool::GetShutdownToken(), [] { return false; });
            ++finished;
        });
    blocked.wait();
    // The test counts on the four blocked tasks to leave no room for this one. Had it run, the
    // total would be 104.
    Pool::Run([&] { finished += 100; });

    Pool::Shutdown();

    EXPECT_EQ(finished, 4);
}

}
