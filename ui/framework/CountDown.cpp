/*
 * Measures against a fixed end time instead of adding up ticks, so late ticks cause no drift. Call
 * Start, then Tick until it returns false, then TakeCallback.
 */
#include "ui/framework/CountDown.h"

#include "data/helper/Helper.h"
#include "host/services/Utility.h"

#include <utility>

namespace Vantrel::Client::UI
{

void CountDown::Start(std::int64_t newEndTime, const Engine::Text& newLabel, std::function<void()> newCallback)
{
    // Must come before the label is read: on a restart with the same label, the shown time would
    // become its resting text.
    Stop();
    endTime = newEndTime;
    label = newLabel;
    restingText = label.GetText();
    callback = std::move(newCallback);
}

void CountDown::Stop()
{
    if (!shownTime.empty() && label && label.GetText() == shownTime)
        label.SetText(restingText);
    shownTime.clear();
}

bool CountDown::Tick()
{
    // Rounds down: 1999 ms left shows 1 second, and 999 ms ends the countdown.
    const std::int64_t seconds = Data::Subtract(endTime, Utility::GetTimestamp()) / 1000;
    shownTime = seconds >= 1 ? Data::Helper::GetTimeFormat(static_cast<double>(seconds)) : "";
    label.SetText(seconds >= 1 ? shownTime : restingText);
    return seconds >= 1;
}

std::function<void()> CountDown::TakeCallback()
{
    return std::exchange(callback, {});
}

}
