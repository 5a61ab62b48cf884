#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The "message" in its "color", which floats for two seconds. Its "index" stacks it above the others of its frame.
class PopupMessageUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    float duration = 2;
};

}
