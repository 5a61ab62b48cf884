#pragma once

#include "data/core/OrderedMap.h"
#include "data/player/BaseItem.h"
#include "data/player/dao/DaoGuoItem.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// A stack of dao thoughts.
struct DaoNianItem : BaseItem
{
    /// Merging (HeDao) takes this many thoughts more than their quality.
    static constexpr int HeDaoBaseCout = 4;
    // The factors in the cost of condensing thoughts into a fruit.
    static constexpr int NingDaoNeedXianYuan = 23;
    static constexpr int NingDaoNeedDaoXin = 23;
    static constexpr int NingDaoNeedDunWuDian = 68;

    DaoNianItem() = default;
    DaoNianItem(int locationId, int quality) : BaseItem{.LocationId = locationId, .Quality = quality, .Count = 1} {}
};

/// The dao fruits, and the dao thoughts (DaoNian) and dao spirits (DaoLing) that they dissolve into.
struct DaoGuo
{
    static constexpr int DaoNianActivedLevel = 601;
    static constexpr int MaxDaoGuoCountInSameLoction = 3;
    /// The least quality at which a thought turns into a spirit.
    static constexpr int HuaLingLevel = 4;

    std::vector<std::shared_ptr<DaoGuoItem>> Items;
    std::vector<std::shared_ptr<DaoNianItem>> DaoNianItems;
    /// The spirits held, by their quality in decimal digits.
    std::map<std::string, int> DaoLingItems;

    /// The dao source of the leading active fruit; -1 when none is active.
    int ActiveDaoYuanType = 0;
    std::string ActiveDaoYuanName;
    /// The percentage that active fruits of one source add to every combat attribute.
    int DaoYuanBuff = 0;
    std::string DaoGuoSummary;
    int ActiveDaoGuoCount = 0;
    int DaoGuoCount = 0;
    int DaoNianCount = 0;
    OrderedMap<int, std::vector<std::shared_ptr<DaoNianItem>>> DaoNianLocations;
    /// One coloured line for each quality of spirits.
    std::vector<std::string> DaoLingInfoItems;

    void Restore();
    void AddDaoNian(int locationId, int quality, int count);

    static void Fields(auto& self, auto&& field)
    {
        field("Items", self.Items);
        field("DaoNianItems", self.DaoNianItems);
        field("DaoLingItems", self.DaoLingItems);
    }

private:
    void RestoreFruits();
};

}
