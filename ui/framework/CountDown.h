#pragma once

#include "engine/scene/Controls.h"

#include <cstdint>

namespace Vantrel::Client::UI
{

/// The time left until a moment, shown on a label in place of the label's resting text.
class CountDown
{
public:
    /// Takes the place of a countdown that still runs, whose callback is dropped.
    void Start(std::int64_t newEndTime, const Engine::Text& newLabel, std::function<void()> newCallback);

    /// Gives the label its resting text back, unless it shows another text by now.
    void Stop();

    /// Shows the whole seconds that are left. Returns false, having stopped, when there are none.
    bool Tick();

    /// The callback of the countdown that has run out, once.
    std::function<void()> TakeCallback();

private:
    std::int64_t endTime = 0;
    Engine::Text label;
    std::string restingText;
    std::string shownTime;
    std::function<void()> callback;
};

}
