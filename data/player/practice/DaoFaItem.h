#pragma once

#include "data/player/combat/XiangXingType.h"

#include <string>

namespace Vantrel::Data
{

/// The kinds of technique: damage, passive, hindrance and support.
enum class DaoFaType
{
    ShangHai = 1,
    BeiDong,
    ZhangAi,
    FuZhu
};

/// A technique that the player has learned.
struct DaoFaItem
{
    int Id = 0;
    /// The level within the stage `BigLevel`, which has ten times its number of levels.
    int Level = 0;
    int BigLevel = 1;
    bool IsActive = false;
    /// Its place in the battle order; negative when it has none.
    int OrderId = 0;
    /// The holy words placed on it.
    int ShengYanCount = 0;

    Data::XiangXingType XiangXingType{};
    Data::DaoFaType DaoFaType{};
    Data::XiangXingType RestrainedType{};
    Data::XiangXingType AssitType{};
    /// Whether the stage is complete, and whether it is the last.
    bool IsFull = false;
    bool IsFullBigLevel = false;
    /// The cost of the next level.
    int NeedDaoYin = 0;
    int NeedQianNeng = 0;
    int NeedDunWuDian = 0;
    int BattleUsedCount = 0;
    int ActiveCount = 0;
    int UsedActiveCount = 0;
    std::string Name;
    /// The `AttributeType` that its element strengthens.
    int Attribute = 0;
    /// The effect, now and at the next level. Both stay as they are until the first level is learned.
    double Buff = 0;
    double NextBuff = 0;
    /// The level counted over all stages.
    int TotalLevel = 0;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Level", self.Level);
        field("BigLevel", self.BigLevel);
        field("IsActive", self.IsActive);
        field("OrderId", self.OrderId);
        field("ShengYanCount", self.ShengYanCount);
    }

    static void DerivedFields(auto& self, auto&& field)
    {
        field("Buff", self.Buff);
        field("NextBuff", self.NextBuff);
    }
};

}
