#pragma once

#include "ui/features/dao_nian/DaoNianItemDialogUI.h"
#include "ui/features/stacks/StackItemUI.h"

namespace Vantrel::Client::UI
{

/// The stack of dao thoughts "daoNianItem".
class DaoNianItemUI : public StackItemUI
{
    void StartCore() override { Present<DaoNianItemDialogUI>("daoNianItem", "道念"); }
};

}
