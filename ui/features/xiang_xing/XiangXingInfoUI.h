#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Explains the five elements.
class XiangXingInfoUI : public BaseUI
{
public:
    /// Runs when the player closes the panel.
    Action OnConfirmed;

private:
    void StartCore() override;
};

}
