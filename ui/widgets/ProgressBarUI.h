#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// A bar that empties over a span of frame time and shows the time that is left.
class ProgressBarUI : public BaseUI
{
public:
    /// Activates the bar and starts it. `showsTotal` adds the whole span to its label.
    void Initialize(std::int64_t elapsedMilliseconds, std::int64_t totalMilliseconds, bool showsTotal);

    void Show() const { imageBg.SetActive(true); }
    void Hide() const { imageBg.SetActive(false); }

    /// Runs once when the time is up, and is then cleared.
    Action OnFinished;

private:
    void StartCore() override;
    void UpdateCore() override;

    Node imageBg;
    Image imageProcess;
    Text textTime;
    double elapsed = 0;
    double total = 0;
    bool displayMax = false;
};

}
