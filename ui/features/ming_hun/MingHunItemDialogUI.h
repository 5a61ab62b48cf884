#pragma once

#include "ui/features/stacks/StackDialogUI.h"

namespace Vantrel::Client::UI
{

/// Smelts (RongLian) fate souls into those of the next grade, or fuses (RongZhu) them into fate grids.
class MingHunItemDialogUI : public StackDialogUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
