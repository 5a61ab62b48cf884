#pragma once

#include <memory>
#include <vector>

namespace Vantrel::Data
{

struct TianFuItem
{
    int Id = 0;
    int Level = 0;

    /// The percentage by which it raises its attribute, now and at the next level.
    float Buff = 0;
    float NextBuff = 0;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Level", self.Level);
    }
};

/// The talents of the player's race, of which one is active.
struct TianFu
{
    static constexpr int ActivedLevel = 401;
    static constexpr int CostDaoXin = 7;
    static constexpr int CostDunWuDian = 56;
    static constexpr int LevelCount = 8;
    static constexpr int MaxLevel = 72;

    int ActiveId = 0;
    /// Talent points spent.
    int UsedTianFuDian = 0;
    std::vector<std::shared_ptr<TianFuItem>> Items;
    bool CanReset = false;

    /// Only an empty list is filled with the race's talents, so they outlast a change of race.
    void Restore(int zhongZuId);

    static void Fields(auto& self, auto&& field)
    {
        field("ActiveId", self.ActiveId);
        field("UsedTianFuDian", self.UsedTianFuDian);
        field("Items", self.Items);
        field("CanReset", self.CanReset);
    }
};

}
