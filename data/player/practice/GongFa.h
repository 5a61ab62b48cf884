#pragma once

#include "data/player/VantrelTask.h"
#include "data/player/practice/DaoFaItem.h"
#include "data/player/practice/Feature.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The technique manuals, with the dao arts (DaoShu) and the techniques (DaoFa) that seeking the dao (XunDao) finds.
struct GongFa : Feature<FeatureType::GongFa>
{
    static constexpr int DaoShuActivedLevel = 601;
    static constexpr int DaoFaActivedLevel = 701;

    // The factors in the cost of raising a dao art.
    static constexpr int DaoShuXiuWeiCost = 20;
    static constexpr int DaoShuDunWuDianCost = 90;
    static constexpr int DaoShuMaxLevelRatio = 10;
    static constexpr int ShenHunCostRatio = 3;

    // The ids of the dao arts: space, fusion, holy words, time and soul.
    static constexpr int KongJian = 1;
    static constexpr int RongTian = 2;
    static constexpr int ShengYan = 3;
    static constexpr int ShiJian = 4;
    static constexpr int ShenHun = 5;

    int XunDaoRequestedCount = 0;
    int XunDaoPoints = 0;
    std::int64_t RequestXunDaoTimestamp = 0;
    /// The level of each dao art, by its id.
    std::vector<KVIntInt> DaoShuItems;
    std::vector<std::shared_ptr<DaoFaItem>> DaoFaItems;
    std::optional<VantrelTask> XunDaoTask;

    /// The points that the placed holy words cost.
    int UsedShengYanCount = 0;
    /// The highest `OrderId` that any technique has had.
    int MaxShengYanOrder = 0;
    /// The holy words placed.
    int CostShengYanCount = 0;

    void Restore() override;
    /// The effect of a dao art, at its level and at the next.
    int GetDaoShuBuff(int id) const;
    int GetDaoShuNextBuff(int id) const;
    /// How long seeking the dao takes before the time ratio.
    int GetXunDaoMilliSeconds() const;
    /// The points that the search for the next technique counts up to.
    int GetMaxDaoFaPoints() const;
    std::string GetDaoFaSummary() const;

    static void Fields(auto& self, auto&& field)
    {
        Feature::Fields(self, field);
        field("XunDaoRequestedCount", self.XunDaoRequestedCount);
        field("XunDaoPoints", self.XunDaoPoints);
        field("RequestXunDaoTimestamp", self.RequestXunDaoTimestamp);
        field("DaoShuItems", self.DaoShuItems);
        field("DaoFaItems", self.DaoFaItems);
        field("XunDaoTask", self.XunDaoTask);
    }

    static void DerivedFields(auto& self, auto&& field) { field("MaxShengYanOrder", self.MaxShengYanOrder); }
};

}
