#pragma once

#include "data/player/combat/Attributes.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Data
{

/// One slot of the equipment. It is upgraded in `Level` and strengthened (QiangHua) apart from that.
struct ZhuangBeiItem
{
    int Id = 0;
    int Level = 0;
    int QiangHuaLevel = 0;

    /// The cost of the next strengthening.
    std::int64_t NeedQiangHuaShi = 0;
    int NeedDunWuEnhance = 0;
    /// The cost of the next level.
    std::int64_t NeedQiLing = 0;
    int NeedDunWuUpgrade = 0;
    /// What it adds to its attribute, now and at the next level.
    double Attribute = 0;
    double NextAttribute = 0;
    /// The factor from strengthening, now and after the next.
    double QiangHuaAttribute = 0;
    double NextQiangHuaAttribute = 0;
    /// The stage of ten levels, and the level within it.
    int BigLevel = 0;
    int SubLevel = 0;
    Data::AttributeType AttributeType{};

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Level", self.Level);
        field("QiangHuaLevel", self.QiangHuaLevel);
    }

    static void DerivedFields(auto& self, auto&& field) { field("AttributeType", self.AttributeType); }
};

/// The equipment.
struct ZhuangBei
{
    static constexpr int ActivedLevel = 101;

    std::vector<std::shared_ptr<ZhuangBeiItem>> Items;

    /// The highest levels that any slot has had.
    int MaxLevel = 0;
    int MaxQiangHuaLevel = 0;

    /// Fills an empty list with the ten slots.
    void Restore();

    static void Fields(auto& self, auto&& field) { field("Items", self.Items); }

    static void DerivedFields(auto& self, auto&& field)
    {
        field("MaxLevel", self.MaxLevel);
        field("MaxQiangHuaLevel", self.MaxQiangHuaLevel);
    }
};

}
