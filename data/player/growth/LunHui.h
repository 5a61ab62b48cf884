#pragma once

#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The reincarnations.
struct LunHui
{
    /// The ids of the reincarnations passed, in order.
    std::vector<int> LunHuis;
    /// How many of the name changes that they grant are spent.
    int UsedLunHuiCount = 0;

    /// The factor of the highest reincarnation on the experience.
    double Buff = 1;
    std::string BuffString;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("LunHuis", self.LunHuis);
        field("UsedLunHuiCount", self.UsedLunHuiCount);
    }

    static void DerivedFields(auto& self, auto&& field)
    {
        field("Buff", self.Buff);
        field("BuffString", self.BuffString);
    }
};

}
