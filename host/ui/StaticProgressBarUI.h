/*
 * Declares a progress bar that is fed through `Set` and redraws itself from the stored values, so
 * callers need not touch its image or text.
 */
#pragma once

#include "engine/scene/Controls.h"

namespace Vantrel
{

enum class StaticProgressBarDisplayMode
{
    /// "3/10"
    Normal,
    /// "30%"
    Percentage,
    /// "1.5KB/2MB"
    ByteSize,
};

/// A bar that shows its two values in every frame.
class StaticProgressBarUI : public Engine::Component
{
public:
    void OnStarted() override;
    void OnFrame() override;

    void Set(StaticProgressBarDisplayMode mode, int current, int max);

private:
    std::string Describe(float ratio) const;

    StaticProgressBarDisplayMode displayMode = StaticProgressBarDisplayMode::Normal;
    // Both start at 0, so a bar that has not been set shows "0/0" and stays empty.
    int currentValue = 0;
    int maxValue = 0;
    Engine::Image fill;
    Engine::Text text;
};

}
