/*
 * Heads the group with its location's name and fills it with DaoNianItemUI entries, each handed
 * its stack as "daoNianItem".
 */
#pragma once

#include "ui/features/dao_nian/DaoNianItemUI.h"
#include "ui/features/stacks/StackGroupUI.h"
#include "ui/framework/Names.h"

namespace Vantrel::Client::UI
{

/// One location's dao thoughts, "daoNianItems".
class DaoNianGroupUI : public StackGroupUI
{
    void StartCore() override
    {
        SetText("TextName", Names::GetTianDaoName(Get<int>("locationId")));
        FillEntries<DaoNianItemUI>("daoNianItem", Get<StackList>("daoNianItems"));
    }
};

}
