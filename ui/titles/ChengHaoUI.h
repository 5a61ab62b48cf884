#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The titles (ChengHao) that the player has earned, and the bonus that titles grant now.
class ChengHaoUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
