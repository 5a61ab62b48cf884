/*
 * Stores the values that `Set` receives and draws them in the next frame, as a filled image and a
 * text in the chosen mode.
 */
#include "host/ui/StaticProgressBarUI.h"

#include "host/services/Utility.h"
#include "host/ui/UIManager.h"

#include <fmt/core.h>

namespace Vantrel
{

void StaticProgressBarUI::OnStarted()
{
    fill = UIManager::GetChildComponent<Engine::Image>(GetSceneObject(), "ImageProcess");
    text = UIManager::GetChildComponent<Engine::Text>(GetSceneObject(), "TextProgress");
}

void StaticProgressBarUI::OnFrame()
{
    // A maximum of 0, as before the total is known, gives an empty bar instead of a division by
    // zero.
    const float ratio = maxValue > 0 ? static_cast<float>(currentValue) / static_cast<float>(maxValue) : 0;
    text.SetText(Describe(ratio));
    fill.SetFillAmount(ratio);
}

void StaticProgressBarUI::Set(StaticProgressBarDisplayMode mode, int current, int max)
{
    displayMode = mode;
    currentValue = current;
    maxValue = max;
}

std::string StaticProgressBarUI::Describe(float ratio) const
{
    // The cast cuts the fraction off: 2 of 3 gives 66%, and 100% appears only when the ratio
    // reaches 1.
    if (displayMode == StaticProgressBarDisplayMode::Percentage)
        return fmt::format("{}%", static_cast<std::int64_t>(ratio * 100));
    if (displayMode == StaticProgressBarDisplayMode::ByteSize)
        return fmt::format("{}/{}", Utility::GetByteSize(currentValue), Utility::GetByteSize(maxValue));
    return fmt::format("{}/{}", currentValue, maxValue);
}

}
