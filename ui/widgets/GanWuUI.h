#pragma once

#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

/// A page with a `GanWuPanel`: the player's insight points, and a field and a button to spend some (GanWu). The field
/// starts at the amount that was last spent, on whichever page.
class GanWuUI : public ReturnableUI
{
protected:
    void StartCore() override;
    void UpdateCore() override;

private:
    void GanWuClick() const;

    Ref<NumberSelectorUI> numberSelectorUI;
};

}
