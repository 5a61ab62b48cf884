#pragma once

#include "data/core/KeyValue.h"
#include "data/core/OrderedMap.h"
#include "data/player/BaseItem.h"
#include "data/player/VantrelTask.h"
#include "data/player/ming_ge/MingGeItem.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The fate grid of one location.
struct MingGeMainItem
{
    /// The location.
    int Id = 0;
    int ZhuZaoTimes = 0;
    std::vector<std::shared_ptr<MingGeItem>> Items;
    std::int64_t ActivateTimestamp = 0;

    void Restore();
    /// The buff of its first active item; 0 when none is active.
    double GetBuff(BuffType type) const;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("ZhuZaoTimes", self.ZhuZaoTimes);
        field("Items", self.Items);
        field("ActivateTimestamp", self.ActivateTimestamp);
    }
};

/// A stack of fate souls.
struct MingHunItem : BaseItem
{
    /// A factor in the cost of casting souls into a fate item.
    static constexpr int RongZhuNeedDunWuDian = 68;

    MingHunItem() = default;
    MingHunItem(int locationId, int quality, int count)
        : BaseItem{.LocationId = locationId, .Quality = quality, .Count = count}
    {}
};

/// The fate grids, and the fate souls (MingHun) that casting (ZhuZao) yields besides their items.
struct MingGe
{
    /// The most items that a grid holds.
    static constexpr int MaxMingGe = 3;

    std::vector<std::shared_ptr<MingGeMainItem>> Items;
    std::vector<std::shared_ptr<MingHunItem>> MingHunItems;
    bool AutoZhuZaoStatus = false;
    std::vector<VantrelTask> ZhuZaoTasks;
    std::int64_t RequestZhuZaoTimestamp = 0;

    std::string TotalBuffStrings;
    /// One entry for each buff type.
    BuffList TotalBuffs;
    int MingHunCount = 0;
    OrderedMap<int, std::vector<std::shared_ptr<MingHunItem>>> MingHunLocations;

    void Restore();
    void AddMingHun(int locationId, int quality, int count);

    static void Fields(auto& self, auto&& field)
    {
        field("Items", self.Items);
        field("MingHunItems", self.MingHunItems);
        field("AutoZhuZaoStatus", self.AutoZhuZaoStatus);
        field("ZhuZaoTasks", self.ZhuZaoTasks);
        field("RequestZhuZaoTimestamp", self.RequestZhuZaoTimestamp);
    }
};

}
