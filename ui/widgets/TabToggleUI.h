#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// A tab called "name", in one group with its siblings. It starts as "isOn" says, and calls "onSelected" whenever it is
/// switched on.
class TabToggleUI : public BaseUI
{
public:
    using Selection = std::function<void(TabToggleUI& tab)>;

    void SetOn(bool isOn) const { toggle.SetOn(isOn); }

private:
    void StartCore() override;

    Toggle toggle;
};

}
