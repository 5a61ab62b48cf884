#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The reincarnations (LunHui): their bonus, and the two that are within reach of the level.
class LunHuiUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
