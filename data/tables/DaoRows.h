/*
 * Row types for the dao tables, each a plain struct that also lists its own members by name.
 * `Fields` hands every key and member to a visitor, beginning with those of `BaseData`, so one
 * list can serve both reading and writing JSON. The keys are the names in the data: renaming a
 * member is harmless, while changing its string is a change of format. A new member needs a line
 * in `Fields`, or the visitor never sees it and it keeps its default.
 */
#pragma once

#include "data/tables/BaseData.h"

#include <vector>

namespace Vantrel::Data
{

/// A dao heart.
struct DaoXinData : BaseData
{
    int RequiredLevel = 0;
    int CostHours = 0;
    std::vector<int> RequiredDaoXins; ///< One cost per sub-item.
    int ColorId = 0;
    int LevelStep = 0; ///< Levels from one sub-item to the next.
    std::vector<std::string> SubItems;
    int DaoGuoBuff = 0;
    // Divides the player's total dao hearts to give the limit on castings in
    // `ValidateMingGeZhuZao`; a larger value allows fewer.
    int MixTianDao = 0;
    int MixTianDaoTime = 0;

    // `self` is deduced, so a const row can be visited for writing and a mutable one for reading.
    static void Fields(auto& self, auto&& field)
    {
        // This `Fields` hides the inherited one, so the base has to be called by name or `Id`,
        // `Name` and `Description` would be left out.
        BaseData::Fields(self, field);
        field("RequiredLevel", self.RequiredLevel);
        field("CostHours", self.CostHours);
        field("RequiredDaoXins", self.RequiredDaoXins);
        field("ColorId", self.ColorId);
        field("LevelStep", self.LevelStep);
        field("SubItems", self.SubItems);
        field("DaoGuoBuff", self.DaoGuoBuff);
        field("MixTianDao", self.MixTianDao);
        field("MixTianDaoTime", self.MixTianDaoTime);
    }
};

/// A way to comprehend the dao.
struct DaoHangData : BaseData
{
    double CostSecond = 0;
    int CostExpInMinutes = 0;
    int MaxCostExpInMinutes = 0;
    int MinGain = 0;
    int MaxGain = 0;
    int GainDecreasePercentage = 0;
    int MinGainPercentage = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("CostSecond", self.CostSecond);
        field("CostExpInMinutes", self.CostExpInMinutes);
        field("MaxCostExpInMinutes", self.MaxCostExpInMinutes);
        field("MinGain", self.MinGain);
        field("MaxGain", self.MaxGain);
        field("GainDecreasePercentage", self.GainDecreasePercentage);
        field("MinGainPercentage", self.MinGainPercentage);
    }
};

/// A quality of dao fruit.
struct DaoGuoData : BaseData
{
    int MaxLevel = 0;
    int UpgradeExpConsume = 0;
    int UpgradeDunWuConsume = 0;
    double AcquisitionProbability = 0;
    // A double, so a fractional bonus is kept.
    double Buff = 0;
    int ColorId = 0;
    int BuffPropertiesCount = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("MaxLevel", self.MaxLevel);
        field("UpgradeExpConsume", self.UpgradeExpConsume);
        field("UpgradeDunWuConsume", self.UpgradeDunWuConsume);
        field("AcquisitionProbability", self.AcquisitionProbability);
        field("Buff", self.Buff);
        field("ColorId", self.ColorId);
        field("BuffPropertiesCount", self.BuffPropertiesCount);
    }
};

}
