/*
 * Counts a span down by frame time, with a shrinking fill and a label. The bar stays hidden until
 * Initialize has set the span and an update has run. Each update draws first and advances
 * afterwards, and the one that finds the span used up hides the bar and runs the callback.
 */
#include "ui/widgets/ProgressBarUI.h"

#include "engine/app/Application.h"

namespace Vantrel::Client::UI
{

namespace
{

/// "26:03:09", "03:09", "12.5" or "9.5".
std::string FormatTime(double milliseconds)
{
    // Fractions are cut off, not rounded: 9570 milliseconds give 95 tenths and thus "9.5".
    const std::int64_t tenths = Saturate<std::int64_t>(milliseconds) / 100;
    const std::int64_t seconds = tenths / 10;
    if (seconds >= 3600)
        return Helper::GetTimeFormat(static_cast<double>(seconds));
    if (seconds >= 60)
        return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
    return fmt::format("{}.{}", seconds, tenths % 10);
}

}

void ProgressBarUI::StartCore()
{
    imageBg = Require("ImageBg");
    imageProcess = Require<Image>("ImageBg/ImageProcess");
    textTime = Require<Text>("ImageBg/TextTime");
    Hide();
}

void ProgressBarUI::Initialize(std::int64_t elapsedMilliseconds, std::int64_t totalMilliseconds, bool showsTotal)
{
    SetActive(true);
    NeedUpdate = true;
    elapsed = static_cast<double>(elapsedMilliseconds);
    total = static_cast<double>(totalMilliseconds);
    displayMax = showsTotal;
}

void ProgressBarUI::UpdateCore()
{
    NeedUpdate = true;
    // A total of 0 with nothing elapsed ends here, before the division by the total.
    if (elapsed >= total)
    {
        Hide();
        // The callback is taken out before it runs, so it cannot run again in later updates, and a
        // new one that it sets for the next span is kept.
        if (const Action finished = std::exchange(OnFinished, {}))
            finished();
        return;
    }
    const double remaining = total - elapsed;
    Show();
    textTime.SetText(displayMax ? FormatTime(remaining) + '/' + FormatTime(total) : FormatTime(remaining));
    imageProcess.SetFillAmount(remaining / total);
    elapsed += Engine::DeltaTime() * 1000.0;
}

}
