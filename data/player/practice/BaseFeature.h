#pragma once

#include "data/core/Enums.h"
#include "data/core/KeyValue.h"

#include <map>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// A practice feature: the items that the player has made in it, and the buffs that they grant.
struct BaseFeature
{
    Data::FeatureType FeatureType;

    /// How many were made of each row of the feature's table, by its id.
    std::vector<KVIntInt> MadeItems;

    std::string TotalBuffStrings;
    /// One entry for each buff type.
    BuffList TotalBuffs;
    /// The buff texts by row id and by location id. An entry outlives its items.
    std::map<int, std::string> SingleBuffString;
    std::map<int, std::string> LocationsBuffString;

    virtual ~BaseFeature() = default;

    virtual void Restore();
    /// Counts one more of an item.
    void Make(int id);
    /// Drops the items that need a higher level.
    void Clear(int level);

    static void Fields(auto& self, auto&& field) { field("MadeItems", self.MadeItems); }

protected:
    explicit BaseFeature(Data::FeatureType featureType) : FeatureType(featureType) {}
    BaseFeature(const BaseFeature&) = default;
    BaseFeature(BaseFeature&&) = default;
    BaseFeature& operator=(const BaseFeature&) = default;
    BaseFeature& operator=(BaseFeature&&) = default;
};

}
