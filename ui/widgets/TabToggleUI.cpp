/*
 * Labels a tab and connects its optional callback before setting the initial state, so that a tab
 * starting switched on can report it.
 */
#include "ui/widgets/TabToggleUI.h"

namespace Vantrel::Client::UI
{

void TabToggleUI::StartCore()
{
    SetText("Text", Get<std::string>("name"));
    toggle = GetSceneObject().As<Toggle>();
    if (const auto onSelected = Get<Selection>("onSelected"))
        OnSwitchedOn(toggle, [this, onSelected] { onSelected(*this); });
    SetOn(Get<bool>("isOn"));
}

}
