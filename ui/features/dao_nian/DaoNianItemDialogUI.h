#pragma once

#include "ui/features/stacks/StackDialogUI.h"

namespace Vantrel::Client::UI
{

/// Merges (HeDao) dao thoughts into those of the next grade, condenses (NingDao) them into dao fruits, or turns them
/// into dao spirits (HuaLing).
class DaoNianItemDialogUI : public StackDialogUI
{
    void StartCore() override;
    void UpdateCore() override;

    bool YieldsSpirits() const { return Item->Quality >= DaoGuo::HuaLingLevel; }
};

}
