#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// A dialog that a click on the dimmed area around it closes.
class DialogUI : public BaseUI
{
public:
    UIShowMode GetShowMode() const override { return UIShowMode::FullScreen; }

protected:
    void StartCore() override
    {
        OnClick("ButtonMask", [this] { Close(); });
    }
};

}
