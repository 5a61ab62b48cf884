/*
 * Rebuilds the buffs of a feature and their texts from the items made in it. Restore looks up the
 * row of each item and collects its buffs twice, for the total and for the location that the row's
 * level belongs to. Make and Clear change only the item list, so the buffs follow at the next
 * Restore.
 */
#include "data/player/practice/BaseFeature.h"

#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

#include <utility>

namespace Vantrel::Data
{

void BaseFeature::Restore()
{
    const auto& rows = Helper::GetBuffFeatures(FeatureType);
    BuffList total;
    std::map<int, BuffList> byLocation;
    for (const auto& [id, count] : MadeItems)
    {
        const auto& row = GetById(rows, id);
        auto [values, text] = Helper::GetBuffAndString(row.Buffs, count, true);
        SingleBuffString[id] = std::move(text);
        for (BuffList* list : {&total, &byLocation[Helper::GetLocationId(row.RequiredLevel)]})
            list->insert(list->end(), values.begin(), values.end());
    }

    for (const auto& [locationId, buffs] : byLocation)
        LocationsBuffString[locationId] = Helper::GetBuffAndString(buffs, true).BuffString;

    // The collected list can name a buff type several times, once for each item that grants it.
    auto [values, text] = Helper::GetBuffAndString(total, true);
    TotalBuffs = std::move(values);
    TotalBuffStrings = std::move(text);
}

void BaseFeature::Make(int id)
{
    Extensions::AppendValues(MadeItems, {{id, 1}});
}

void BaseFeature::Clear(int level)
{
    const auto& rows = Helper::GetBuffFeatures(FeatureType);
    // On a copy, so that a missing row loses nothing.
    auto kept = MadeItems;
    // Rows that need exactly this level stay.
    std::erase_if(kept, [&](const KVIntInt& item) { return GetById(rows, item.Key).RequiredLevel > level; });
    MadeItems = std::move(kept);
}

}
