#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// A number field between a minus and a plus button, which keep it within a range.
class NumberSelectorUI : public BaseUI
{
public:
    /// Takes effect at the player's next change; the number that is there stays.
    void SetRange(int min, int max);

    /// The number in the field; an empty field counts as the lower bound.
    int GetValue() const;
    void SetValue(int value) const;

    /// Called after each change by the player.
    Action NumberChanged;

private:
    void StartCore() override;
    void Change(int value) const;

    InputField inputField;
    int minValue = 0;
    int maxValue = 0;
};

}
