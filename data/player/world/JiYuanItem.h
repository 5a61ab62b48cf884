#pragma once

#include "data/core/Enums.h"

#include <vector>

namespace Vantrel::Data
{

/// A stack of fortunes, won from one stage of a location's world boss.
struct JiYuanItem
{
    int LocationId = 0;
    /// The stage of the boss.
    int Level = 0;
    int Count = 0;

    /// What a fortune of this stage can give.
    std::vector<ResourceType> GetRewardTypes() const;
    /// The least amount of a resource that a fortune gives.
    int GetRewardBaseValue(ResourceType resourceType, int locationId, int level) const;

    static void Fields(auto& self, auto&& field)
    {
        field("LocationId", self.LocationId);
        field("Level", self.Level);
        field("Count", self.Count);
    }
};

}
