#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Every fate grid that the player holds.
class MingGeContainerUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
