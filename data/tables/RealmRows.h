#pragma once

#include "data/core/Number.h"
#include "data/tables/BaseData.h"

#include <vector>

namespace Vantrel::Data
{

/// A level and the experience that leads to the next.
struct LevelData : BaseData
{
    int Level = 0;
    Number UpgradeExp;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("Level", self.Level);
        field("UpgradeExp", self.UpgradeExp);
    }
};

/// A location (realm) of 100 levels.
struct LocationData : BaseData
{
    int ColorId = 0;
    int Level = 0;
    std::string PojieDescription; ///< Format text of the breakthrough.
    int NeedDaoZhong = 0;         ///< Dao seeds that the experience bonus counts up to.
    int NeedDaDao = 0;            ///< Id of the dao heart that a breakthrough needs.
    int ExtraDaoXin = 0;
    int ExtraXianYuan = 0;
    std::string UnitName;   ///< The unit that experience is shown in here,
    int UnitLevel = 0;      ///< its `Number::UnitId`
    int UnitPower = 0;      ///< and its `Number::Power`.
    int HasDaoGuoCount = 0; ///< The most dao fruits a player here may hold.
    int ActiveDaoGuoCount = 0;
    int Buff = 0;
    std::vector<std::string> Bosses; ///< The stages of the world boss.
    std::string BossInfo;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("ColorId", self.ColorId);
        field("Level", self.Level);
        field("PojieDescription", self.PojieDescription);
        field("NeedDaoZhong", self.NeedDaoZhong);
        field("NeedDaDao", self.NeedDaDao);
        field("ExtraDaoXin", self.ExtraDaoXin);
        field("ExtraXianYuan", self.ExtraXianYuan);
        field("UnitName", self.UnitName);
        field("UnitLevel", self.UnitLevel);
        field("UnitPower", self.UnitPower);
        field("HasDaoGuoCount", self.HasDaoGuoCount);
        field("ActiveDaoGuoCount", self.ActiveDaoGuoCount);
        field("Buff", self.Buff);
        field("Bosses", self.Bosses);
        field("BossInfo", self.BossInfo);
    }
};

/// A reincarnation stage.
struct LunHuiData : BaseData
{
    int RequiredLevel = 0;
    int ColorId = 0;
    double Buff = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("RequiredLevel", self.RequiredLevel);
        field("ColorId", self.ColorId);
        field("Buff", self.Buff);
    }
};

/// A blessed land, explored with immortal fate.
struct XianYuanData : BaseData
{
    int RequiredLevel = 0;
    double ExploreHours = 0;
    std::vector<int> RequiredXianYuans; ///< One cost per sub-item.
    int SweepInSecond = 0;
    int SweepCost = 0;
    std::vector<std::string> SubItems;
    double GainExpPercentage = 0;
    int ColorId = 0;

    static void Fields(auto& self, auto&& field)
    {
        BaseData::Fields(self, field);
        field("RequiredLevel", self.RequiredLevel);
        field("ExploreHours", self.ExploreHours);
        field("RequiredXianYuans", self.RequiredXianYuans);
        field("SweepInSecond", self.SweepInSecond);
        field("SweepCost", self.SweepCost);
        field("SubItems", self.SubItems);
        field("GainExpPercentage", self.GainExpPercentage);
        field("ColorId", self.ColorId);
    }
};

}
