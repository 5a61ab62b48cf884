/*
 * Fills in the blessed lands from their table rows and the sub-items found, and adds the buffs to
 * the amount gathered.
 */
#include "data/player/dao/XianYuan.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/player/IRestorable.h"
#include "data/player/dao/SubItems.h"
#include "data/tables/GameData.h"

namespace Vantrel::Data
{

void XianYuanItem::Restore()
{
    const auto& row = GetById(GameData::Instance.XianYuans, Id);
    Name = row.Name;
    RequiredLevel = row.RequiredLevel;
    ExploreHours = row.ExploreHours;
    RequiredLevelName = Helper::GetPlayerLevelName(RequiredLevel);
    IsFull = MadeItems == std::ssize(row.SubItems);
    // The found count indexes the next requirement, and a full land has no next one to read.
    if (!IsFull)
        RequiredXianYuans = GetAt(row.RequiredXianYuans, MadeItems);
    // At most ten names are shown, five to a line.
    SubItems = JoinSubItems(row.SubItems, MadeItems, 5, 2);
}

void XianYuan::Restore()
{
    Total = Add(TotalCount, BuffCount);
    RestoreAll(Items);
}

}
