#pragma once

#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

/// Insight (GanWu): the player's insight points, and a field and a button to spend some. The field starts at the amount
/// that was last spent, on whichever screen.
class GanWuUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    void GanWuClick() const;

    Ref<NumberSelectorUI> numberSelectorUI;
};

}
