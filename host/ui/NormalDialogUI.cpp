/*
 * Wires the dialog's buttons and fills in its text. `ShowNormalDialog` sets the fields after the
 * component has been added, so they have to be in place before this start runs.
 */
#include "host/ui/NormalDialogUI.h"

#include "engine/scene/Controls.h"

namespace Vantrel
{

void NormalDialogUI::OnStarted()
{
    const Engine::Node dialog = GetSceneObject();
    const auto yes = UIManager::GetChildComponent<Engine::Button>(dialog, "ButtonYes");
    const auto no = UIManager::GetChildComponent<Engine::Button>(dialog, "ButtonNo");
    // Holds the node by value, so the listeners do not refer to this component or to the local
    // variable.
    const auto close = [dialog] { dialog.Destroy(); };

    if (closesByMask)
        UIManager::GetChildComponent<Engine::Button>(dialog, "ButtonMask").OnClick(close);
    no.OnClick(close);
    // Two listeners, so that the dialog closes also when its action fails.
    if (OnConfirmed)
        yes.OnClick(OnConfirmed);
    yes.OnClick(close);

    UIManager::GetChildComponent<Engine::Text>(dialog, "TextMessage").SetText(message);
    yes.SetActive(Has(dialogButtons, DialogButtons::OK));
    no.SetActive(Has(dialogButtons, DialogButtons::Cancel));
}

}
