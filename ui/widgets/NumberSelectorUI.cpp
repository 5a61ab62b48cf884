/*
 * Keeps its number as the text of the field. The buttons and a finished edit limit the new number
 * and pass it through Change, which notifies the listener, whereas SetValue writes any number
 * without a notice.
 */
#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

void NumberSelectorUI::StartCore()
{
    inputField = Require<InputField>("InputField");
    OnClick("ButtonDecrease", [this] { Change(std::max(Subtract(GetValue(), 1), minValue)); });
    OnClick("ButtonIncrease", [this] { Change(std::min(Add(GetValue(), 1), maxValue)); });
    inputField.OnEndEdit(WhileAlive([this] {
        const int typed = GetValue();
        Change(typed < minValue ? minValue : std::min(typed, maxValue));
    }));
}

void NumberSelectorUI::SetRange(int min, int max)
{
    minValue = min;
    maxValue = max;
}

int NumberSelectorUI::GetValue() const
{
    // Text that is not a number gives the lower bound, and a number too large for int becomes the
    // nearest int.
    return Saturate<int>(ParseInt64(inputField.GetText()).value_or(minValue));
}

void NumberSelectorUI::SetValue(int value) const
{
    inputField.SetText(std::to_string(value));
}

void NumberSelectorUI::Change(int value) const
{
    SetValue(value);
    if (NumberChanged)
        NumberChanged();
}

}
