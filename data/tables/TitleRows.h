/*
 * Row types for ordinary and custom titles, which add their own fields to the common ones when
 * visited.
 */
#pragma once

#include "data/tables/BaseData.h"

namespace Vantrel::Data
{

/// A title.
struct ChengHaoData : BaseData
{
    int ColorId = 0;
    double Buff = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("ColorId", self.ColorId);
        field("Buff", self.Buff);
    }
};

/// A grade of the custom title.
struct DingZhiChengHaoData : BaseData
{
    int RequiredYuanLi = 0; ///< Vow power.
    int ColorId = 0;
    // A whole number, unlike the `Buff` of `ChengHaoData`, which can hold a value such as 1.5.
    int Buff = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("RequiredYuanLi", self.RequiredYuanLi);
        field("ColorId", self.ColorId);
        field("Buff", self.Buff);
    }
};

}
