#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The fortunes (JiYuan) that the player has won from the world boss.
class JiYuanUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
