#pragma once

#include <memory>
#include <vector>

namespace Vantrel::Data
{

struct ShengWangItem
{
    /// The race.
    int ZhongZu = 0;
    /// The reputation earned.
    int ShengWang = -9000;

    /// The reputation in effect: what is earned, and what the race grants the player's own.
    int ShengWangValue = 0;

    void Restore(int playerZhongZuId);

    static void Fields(auto& self, auto&& field)
    {
        field("ZhongZu", self.ZhongZu);
        field("ShengWang", self.ShengWang);
    }
};

/// The reputation with each race.
struct ShengWang
{
    std::vector<std::shared_ptr<ShengWangItem>> Items;

    /// Fills an empty list with every race, once the player has one.
    void Restore(int playerZhongZuId);

    /// The reputation in effect with a race: its entry's, or what the race grants before anything is earned.
    int GetShengWangValue(int zhongZuId, int playerZhongZuId) const;

    static void Fields(auto& self, auto&& field) { field("Items", self.Items); }
};

}
