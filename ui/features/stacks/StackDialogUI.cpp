/*
 * Gives the dialogs on a stack their shared parts. Item must be set before StartCore, which takes
 * the selector's range from its count; the texts and requests then read the number through
 * GetPicked.
 */
#include "ui/features/stacks/StackDialogUI.h"

#include "ui/features/stacks/GradeName.h"

namespace Vantrel::Client::UI
{

void StackDialogUI::StartCore()
{
    DialogUI::StartCore();
    OnClick("ButtonClose", [this] { Close(); });
    selector = AttachUIToChild<NumberSelectorUI>("NumberSelector");
    selector->SetRange(0, Item->Count);
    selector->NumberChanged = [this] { NeedUpdateUI(); };
}

void StackDialogUI::ShowStack(std::string_view path, std::string_view noun) const
{
    SetText(path, fmt::format("【{}】{}", GetGradeName(Item->Quality, noun), Item->Count));
}

void StackDialogUI::Offer(std::string_view path, Rule rule, RequestType type, std::string question)
{
    OnClick(path, [this, rule, type, question = std::move(question)] {
        // Read once at the click and captured by `send`, so the number sent is the one checked.
        const int count = GetPicked();
        if (!Check(rule(*player, Item->LocationId, Item->Quality, count)))
            return;
        const auto send = [this, type, count] {
            // The request takes the count before the quality, the reverse of the rule's order.
            SendCommonRequest(type, Item->LocationId, count, Item->Quality);
            Close();
        };
        if (question.empty())
            send();
        else
            Confirm(question, send);
    });
}

std::string StackDialogUI::DescribePicked(int quality, std::string_view noun) const
{
    return Helper::GetColoredText(GetPicked(), Colors::Green) + GetGradeName(quality, noun);
}

std::string StackDialogUI::DescribeCost(std::int64_t price, std::int64_t held) const
{
    // Picking 3 of grade 4 at a price of 5 costs 60.
    return GetCountValue(Multiply(GetPicked(), Item->Quality, price), held);
}

std::string StackDialogUI::DescribeMerged(int surplus, std::string_view noun) const
{
    // Picking 3 at grade 2 with a surplus of 3 takes 3 * (2 + 3) = 15 pieces.
    return GetCountValue(Multiply(GetPicked(), Add(Item->Quality, surplus)), Item->Count) +
           GetGradeName(Item->Quality, noun);
}

}
