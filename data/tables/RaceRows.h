/*
 * Row types for the races and for what hangs on them: talents, reputation grades and forbidden
 * lands. Each row visits the common fields first and then its own, under the keys used in the
 * data. Rows refer to others by number and not by pointer, so the tables can be parsed in any
 * order and copied freely.
 */
#pragma once

#include "data/tables/BaseData.h"

#include <vector>

namespace Vantrel::Data
{

/// A race.
struct ZhongZuData : BaseData
{
    std::string Feature;
    std::vector<int> BuffPropertyIds;
    // A list, so a race can have several hostile races, or none when it is empty.
    std::vector<int> HostileRaceIds;
    int Buff = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("Feature", self.Feature);
        field("BuffPropertyIds", self.BuffPropertyIds);
        field("HostileRaceIds", self.HostileRaceIds);
        field("Buff", self.Buff);
    }
};

/// A talent of a race.
struct ZhongZuTianFuData : BaseData
{
    // Ties the talent to its race; the talent's own number is the inherited `Id`.
    int ZhongZu = 0;
    int Property = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("ZhongZu", self.ZhongZu);
        field("Property", self.Property);
    }
};

/// A grade of reputation with a race.
struct ShengWangData : BaseData
{
    int ColorId = 0;
    int NeedShengWang = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("ColorId", self.ColorId);
        field("NeedShengWang", self.NeedShengWang);
    }
};

/// The forbidden land of a race.
struct JinDiData : BaseData
{
    // Ties the land to its race, as in the talent rows.
    int ZhongZu = 0;
    int LayersCount = 0;
    std::string Output;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("ZhongZu", self.ZhongZu);
        field("LayersCount", self.LayersCount);
        field("Output", self.Output);
    }
};

}
