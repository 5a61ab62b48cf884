#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

using StackList = std::vector<std::shared_ptr<const BaseItem>>;

/// The stacks of the location "locationId". It draws itself once, for its page replaces it after every change.
class StackGroupUI : public BaseUI
{
protected:
    /// Shows the total, and an entry for each grade that is held, which gets its stack under `key`.
    template <typename Entry>
    void FillEntries(std::string_view key, const StackList& stacks)
    {
        constexpr int Grades = 10;
        const Node list = Require("Content");
        int total = 0;
        for (int quality = 1; quality <= Grades; ++quality)
        {
            const auto stack = FindIf(stacks, [quality](const BaseItem& item) { return item.Quality == quality; });
            if (!stack || stack->Count <= 0)
                continue;
            total = Add(total, stack->Count);
            CreateChildUIFromTemplate<Entry>(list, {{key, stack}});
        }
        SetText("TextCount", total);
    }
};

}
