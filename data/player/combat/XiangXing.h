#pragma once

#include "data/player/combat/XiangXingType.h"

#include <memory>
#include <vector>

namespace Vantrel::Data
{

/// The percentage by which an affinity, or a passive technique of its element, raises an attribute at a level.
double GetXiangXingBuff(double baseBuff, double level);

struct XiangXingItem
{
    /// The element.
    int Id = 0;
    int Level = 0;

    XiangXingType Type{};
    XiangXingType RestrainedType{};
    XiangXingType AssitType{};
    /// The two `AttributeType`s that it raises, each by a percentage now and at the next level.
    int PrimaryAttribute = 0;
    double PrimaryBuff = 0;
    double NextPrimaryBuff = 0;
    int SecondaryAttribute = 0;
    double SecodaryBuff = 0;
    double NextSecodaryBuff = 0;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Level", self.Level);
    }
};

/// The affinities with the five elements.
struct XiangXing
{
    static constexpr int ActivedLevel = 501;
    static constexpr int CostXianYuan = 2;
    static constexpr int CostDunWuDian = 7;
    static constexpr int MaxLevel = 35;

    std::vector<std::shared_ptr<XiangXingItem>> Items;
    bool CanReset = false;
    /// Affinity points spent.
    int UsedXiangXingDian = 0;

    /// The first element of the highest level; it stays as it was while none is raised.
    XiangXingType ActiveXiangXingType{};
    XiangXingType RestrainedType{};
    XiangXingType AssitType{};

    /// Fills an empty list with every element.
    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Items", self.Items);
        field("CanReset", self.CanReset);
        field("UsedXiangXingDian", self.UsedXiangXingDian);
    }

    static void DerivedFields(auto& self, auto&& field) { field("ActiveXiangXingType", self.ActiveXiangXingType); }
};

}
