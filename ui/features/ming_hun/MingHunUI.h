#pragma once

#include "ui/features/stacks/StackSpaceUI.h"

namespace Vantrel::Client::UI
{

/// The fate souls (MingHun), of which fate grids are made.
class MingHunUI : public StackSpaceUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
