/*
 * Fills one location's group with its name and an entry for each stack of souls, leaving the list
 * itself to StackGroupUI.
 */
#pragma once

#include "ui/features/ming_hun/MingHunItemUI.h"
#include "ui/features/stacks/StackGroupUI.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

/// One location's fate souls, "mingHunItems".
class MingHunGroupUI : public StackGroupUI
{
    void StartCore() override
    {
        SetText("TextName", Names::GetLocationName(Get<int>("locationId")));
        FillEntries<MingHunItemUI>("mingHunItem", Get<StackList>("mingHunItems"));
    }
};

}
