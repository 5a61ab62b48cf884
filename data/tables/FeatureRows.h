#pragma once

#include "data/core/KeyValue.h"
#include "data/core/Number.h"
#include "data/tables/BaseData.h"

#include <vector>

namespace Vantrel::Data
{

/// A step of one of the sixteen practice features.
struct BuffFeatureData : BaseData
{
    int RequiredLevel = 0;
    int MaxCount = 0;          ///< Upgrades in the step.
    BuffList Buffs;            ///< What each upgrade grants.
    int CostExpPercentage = 0; ///< An upgrade's cost, in percent of a level's upgrade experience.
    int ColorId = 0;
    std::vector<Number> UpgradeExp;
    int LevelStep = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("RequiredLevel", self.RequiredLevel);
        field("MaxCount", self.MaxCount);
        field("Buffs", self.Buffs);
        field("CostExpPercentage", self.CostExpPercentage);
        field("ColorId", self.ColorId);
        field("UpgradeExp", self.UpgradeExp);
        field("LevelStep", self.LevelStep);
    }
};

/// A table of names for the dao companion.
struct DaoLvNameData : BaseData
{
    std::vector<KVIntString> Names;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("Names", self.Names);
    }
};

/// A dao art.
struct DaoShuData : BaseData
{
    int Level = 0;
    std::vector<int> MatchZhongZus;
    std::string Effort; ///< Format text of the effect.
    int Buff = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("Level", self.Level);
        field("MatchZhongZus", self.MatchZhongZus);
        field("Effort", self.Effort);
        field("Buff", self.Buff);
    }
};

/// A technique.
struct DaoFaData : BaseData
{
    int Type = 0; ///< A `DaoFaType`.
    int XiangXingType = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("Type", self.Type);
        field("XiangXingType", self.XiangXingType);
    }
};

/// An affinity: one of the five elements.
struct XiangXingData : BaseData
{
    int Restrain = 0;
    int PrimaryAttribute = 0;
    double PrimaryBuff = 0;
    int SecondaryAttribute = 0;
    double SecodaryBuff = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("Restrain", self.Restrain);
        field("PrimaryAttribute", self.PrimaryAttribute);
        field("PrimaryBuff", self.PrimaryBuff);
        field("SecondaryAttribute", self.SecondaryAttribute);
        field("SecodaryBuff", self.SecodaryBuff);
    }
};

}
