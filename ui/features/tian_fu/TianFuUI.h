#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The talents (TianFu) of the player's race, and the points to raise them with.
class TianFuUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
};

}
