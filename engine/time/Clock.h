#pragma once

#include <chrono>

/// The time as the whole program reads it. Any thread may ask.
namespace Vantrel::Engine::Clock
{

using WallTime = std::chrono::system_clock::time_point;
using SteadyTime = std::chrono::steady_clock::time_point;

/// UTC, which the user may set back or forth.
WallTime Wall();

/// For measuring spans.
SteadyTime Steady();

/// Whether a `ManualClock` has taken over.
bool IsManual();

}

namespace Vantrel::Engine
{

/// Stops both clocks for as long as it lives, so that a test moves them by hand. One may exist at a time.
class ManualClock
{
public:
    explicit ManualClock(Clock::WallTime start = Clock::Wall());
    ManualClock(const ManualClock&) = delete;
    ManualClock& operator=(const ManualClock&) = delete;
    ~ManualClock();

    /// Moves both clocks on. Every timer tick on the way runs on the calling thread, at its own time.
    void Advance(std::chrono::milliseconds span);
};

}
