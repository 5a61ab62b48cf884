#pragma once

#include "ui/features/stacks/GradeName.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::Client::UI
{

/// One stack in its group: a button with its grade and its count.
class StackItemUI : public BaseUI
{
protected:
    /// Shows the stack under `key`, and has a click open the `Dialog` on it.
    template <typename Dialog>
    void Present(std::string_view key, std::string_view noun)
    {
        const auto stack = GetRef<BaseItem>(key);
        SetText("TextName", GetGradeName(stack->Quality, noun));
        SetText("TextCount", fmt::format("({})", stack->Count));
        OnClick(GetSceneObject().As<Button>(), [stack] {
            const auto dialog = UIManagerAdaptor::LoadUI<Dialog>();
            dialog->Item = stack;
            UIManagerAdaptor::Show(dialog);
        });
    }
};

}
