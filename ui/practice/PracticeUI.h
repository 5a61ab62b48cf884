#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The hub of the sixteen practice features, with the ways to the settings and the titles, and the log of the
/// character's breakthroughs.
class PracticeUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
