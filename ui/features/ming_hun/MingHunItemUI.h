#pragma once

#include "ui/features/ming_hun/MingHunItemDialogUI.h"
#include "ui/features/stacks/StackItemUI.h"

namespace Vantrel::Client::UI
{

/// The stack of fate souls "mingHunItem".
class MingHunItemUI : public StackItemUI
{
    void StartCore() override { Present<MingHunItemDialogUI>("mingHunItem", "命魂"); }
};

}
