#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The holy words (ShengYan) that are in use, and the techniques that can take them, in the order of battle.
class ShengYanUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
};

}
