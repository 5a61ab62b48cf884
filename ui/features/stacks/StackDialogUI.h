#pragma once

#include "ui/widgets/DialogUI.h"
#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

/// The dialog on one stack: the player picks a number, reads what each action would take and yield, and chooses one.
class StackDialogUI : public DialogUI
{
public:
    /// Set by the opener before the start.
    Ref<const BaseItem> Item;

protected:
    using Rule = ValidationResult (*)(const Player& player, int locationId, int quality, int count);

    /// Wires the number selector and the ways to close.
    void StartCore() override;

    /// Shows the stack's grade and count on a label.
    void ShowStack(std::string_view path, std::string_view noun) const;

    /// Has a button check the picked number, ask the `question` if there is one, send the request and close the dialog.
    void Offer(std::string_view path, Rule rule, RequestType type, std::string question = {});

    int GetPicked() const { return selector->GetValue(); }

    /// The picked number in green, before the name of a grade.
    std::string DescribePicked(int quality, std::string_view noun) const;

    /// What the picked number costs at that price for each grade of the stack: red when it is more than `held`.
    std::string DescribeCost(std::int64_t price, std::int64_t held) const;

    /// The pieces that merging takes when each new one needs `surplus` more than the stack's grade.
    std::string DescribeMerged(int surplus, std::string_view noun) const;

private:
    Ref<NumberSelectorUI> selector;
};

}
