#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// A row that shows its lock panel in place of its content while the player is below the "level" of its bag.
class LockableItemUI : public BaseUI
{
protected:
    void StartCore() override;
};

}
