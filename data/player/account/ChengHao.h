#pragma once

#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The titles. Each is a pair: the location where it was earned (or, from `FirstUpgradableId` on, how often it was
/// upgraded), then its id.
struct ChengHao
{
    /// Upgrades count for the titles whose colour id lies above this.
    static constexpr int UpgradeIndex = 3;
    static constexpr int FirstUpgradableId = 6;

    /// 0 for none.
    int ActiveId = 0;
    /// The first of the active title's pair.
    int ActiveLocation = 0;
    std::vector<std::vector<int>> ChengHaos;

    /// The factor of the active title on the experience.
    double Buff = 1;
    std::string BuffString;

    void Restore();
    /// The last pair of that title, or null.
    std::vector<int>* GetChengHaoById(int id);
    std::vector<int>* GetChengHaoById(int id, int location);

    static void Fields(auto& self, auto&& field)
    {
        field("ActiveId", self.ActiveId);
        field("ActiveLocation", self.ActiveLocation);
        field("ChengHaos", self.ChengHaos);
    }
};

}
