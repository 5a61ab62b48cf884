#pragma once

#include "data/player/practice/Feature.h"

#include <cstdint>
#include <vector>

namespace Vantrel::Data
{

/// Artifact refining, with the crafting way (QiDao) and its furnace (LuDing).
struct LianQi : Feature<FeatureType::LianQi>
{
    int Level = 0;
    int LuDingLevel = 0;
    /// Challenges made.
    int TiaoZhanCount = 0;
    /// The level of the artifact spirit beaten in each location, by its id.
    std::vector<KVIntInt> QiDaoItems;
    /// The location that is being swept; 0 for none.
    int SaoDangId = 0;
    std::int64_t SaoDangTimestamp = 0;
    std::int64_t TiaoZhanTimestamp = 0;

    /// The cost of the next level.
    int NeedDaoYin = 0;
    std::int64_t NeedQianNeng = 0;
    int NeedDunWuDian = 0;
    /// The cost of the furnace's next level.
    std::int64_t LuDingNeedQiangHuaShi = 0;
    std::int64_t LuDingNeedQiLing = 0;

    void Restore() override;
    /// What one round of sweeping a location yields in strengthening stones and in spirit of artifacts.
    std::int64_t GetQiangHuaShiCount(int id) const;
    std::int64_t GetQiLingCount(int id) const;

    static void Fields(auto& self, auto&& field)
    {
        Feature::Fields(self, field);
        field("Level", self.Level);
        field("LuDingLevel", self.LuDingLevel);
        field("TiaoZhanCount", self.TiaoZhanCount);
        field("QiDaoItems", self.QiDaoItems);
        field("SaoDangId", self.SaoDangId);
        field("SaoDangTimestamp", self.SaoDangTimestamp);
        field("TiaoZhanTimestamp", self.TiaoZhanTimestamp);
    }
};

}
