#pragma once

#include "data/core/Enums.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Data
{

struct MingGeBuffItem
{
    int Id = 0;
    Data::BuffType BuffType{};
    /// How far it is refined.
    int Progress = 0;

    /// A percentage for the experience and the time, otherwise an amount.
    double Buff = 0;

    void Restore(int locationId, int quality);

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("BuffType", self.BuffType);
        field("Progress", self.Progress);
    }

    static void DerivedFields(auto& self, auto&& field) { field("Buff", self.Buff); }
};

/// A fate item. Refining (CuiLian) raises one of its buffs, recasting (ChongZhu) draws them anew.
struct MingGeItem
{
    static constexpr int CuiLianExpCostBase = 15;
    static constexpr int CuiLianDunWuDianCostBase = 50;
    static constexpr int ChongZhuGongDeBase = 3;
    static constexpr int FreeChongZhuCouunt = 2;

    int Id = 0;
    int LocationId = 0;
    /// The id of the row in `GameData::DaoGuos` that gives its colour.
    int Quality = 0;
    /// Which of its location's great daos it is named after, counted from 1.
    int Type = 0;
    std::vector<std::shared_ptr<MingGeBuffItem>> BuffItems;
    bool IsActive = false;
    std::int64_t ChongZhuTimestamp = 0;
    int ChongZhuTimes = 0;
    int SpentDunWuDian = 0;

    std::string FullName;
    std::string SummaryName;

    void Restore();
    /// The sum of its buffs of one type.
    double GetBuff(BuffType type) const;
    int GetCuiLianExpCostRate() const;
    int GetCuiLianDunWuDianCost() const;
    int GetChongZhuGongDeCost() const;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("LocationId", self.LocationId);
        field("Quality", self.Quality);
        field("Type", self.Type);
        field("BuffItems", self.BuffItems);
        field("IsActive", self.IsActive);
        field("ChongZhuTimestamp", self.ChongZhuTimestamp);
        field("ChongZhuTimes", self.ChongZhuTimes);
        field("SpentDunWuDian", self.SpentDunWuDian);
    }
};

}
