/*
 * Fills in the dao hearts from their table rows and the number of sub-items learned, and sums the
 * progress over all of them.
 */
#include "data/player/dao/DaoXin.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/player/dao/SubItems.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

namespace Vantrel::Data
{

void DaoXinItem::Restore()
{
    const auto& row = GetById(GameData::Instance.DaoXins, Id);
    Name = row.Name;
    Description = row.Description;
    RequiredLevel = row.RequiredLevel;
    CostHours = row.CostHours;
    RequiredLevelName = Helper::GetPlayerLevelName(RequiredLevel);
    // Each learned sub-item raises the requirement by one step: level 100 with a step of 5 and
    // three learned gives 115.
    SubItemRequiredLevel = Saturate<int>(RequiredLevel + Multiply(MadeItems, row.LevelStep));
    IsFull = MadeItems == std::ssize(row.SubItems);
    // The learned count is also the index of the next sub-item, so on a full heart it would point
    // past the last one.
    if (!IsFull)
    {
        SubItemRequiredLevelName = Helper::GetPlayerLevelName(SubItemRequiredLevel);
        RequiredDaoXins = GetAt(row.RequiredDaoXins, MadeItems);
    }
    // Shows at most nine names, three to a line.
    SubItems = JoinSubItems(row.SubItems, MadeItems, 3, 3);
}

void DaoXin::Restore()
{
    TotalCount = Add(BuffCount, TotalRequestedCount);
    // Both are reset because the loops below add to them, and Restore may run again.
    CurrentDaDaoCount = TotalDaDaoCount = 0;
    for (const auto& item : DaoXinItems)
    {
        CurrentDaDaoCount = Add(CurrentDaDaoCount, item->MadeItems);
        item->Restore();
    }
    // The total comes from the table, so it also covers hearts that the player does not have.
    for (const auto& row : GameData::Instance.DaoXins)
        TotalDaDaoCount += static_cast<int>(row.SubItems.size());
    DaDaoProgress = fmt::format("{}/{}", CurrentDaDaoCount, TotalDaDaoCount);
}

}
