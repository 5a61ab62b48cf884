/*
 * Holds the counts, points, request times and battle log of trials and challenges. Both types are
 * plain data without logic of their own. Their static functions hand each listed member, with its
 * name, to a visitor that the caller supplies, so a new member reaches the visitor only once it is
 * added to a list.
 */
#pragma once

#include "data/core/Enums.h"

#include <cstdint>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// One trial.
struct ShiDaoLog
{
    std::int64_t Age = 0;
    int Times = 0;
    int Level = 0;
    int EnemeyLevel = 0;
    std::string EnemeyName;
    // The amount, counted in the resource that `RewardsType` names.
    std::int64_t Rewards = 0;
    // The braces zero the value, so a new entry does not start with an indeterminate one.
    ResourceType RewardsType{};
    bool IsWinner = false;

    // Since the type of `self` is deduced, the same list serves const objects and ones that the
    // visitor fills.
    static void Fields(auto& self, auto&& field)
    {
        field("Age", self.Age);
        field("Times", self.Times);
        field("Level", self.Level);
        // The name is passed as a string, so renaming the member alone does not change what the
        // visitor sees.
        field("EnemeyLevel", self.EnemeyLevel);
        field("EnemeyName", self.EnemeyName);
        field("Rewards", self.Rewards);
        field("RewardsType", self.RewardsType);
        field("IsWinner", self.IsWinner);
    }
};

/// The trials against other players, and the challenges (TiaoZhan) of chosen ones.
struct ShiDao
{
    // A constant of the type, which neither list below passes on.
    static constexpr int ActivedLevel = 201;

    /// Trials made today.
    int ShiDaoCount = 0;
    int TotalShiDaoCount = 0;
    int TotalShiDaoWinCount = 0;
    int TotalShiDaoDefeatCount = 0;
    /// Trial points.
    int JiFen = 0;
    /// Challenges made today.
    int TiaoZhanCount = 0;
    int TotalTiaoZhanCount = 0;
    std::int64_t RequestShiDaoTimestamp = 0;
    std::int64_t RequestTiaoZhanTimestamp = 0;
    std::vector<ShiDaoLog> BattleLog;
    std::int64_t RequestBuffTimestamp = 0;
    int BuffCount = 0;
    int BuffPercent = 0;

    // Passed on by `DerivedFields` alone, so a visitor given only to `Fields` leaves it as it is.
    int TotalCount = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("ShiDaoCount", self.ShiDaoCount);
        field("TotalShiDaoCount", self.TotalShiDaoCount);
        field("TotalShiDaoWinCount", self.TotalShiDaoWinCount);
        field("TotalShiDaoDefeatCount", self.TotalShiDaoDefeatCount);
        field("JiFen", self.JiFen);
        field("TiaoZhanCount", self.TiaoZhanCount);
        field("TotalTiaoZhanCount", self.TotalTiaoZhanCount);
        field("RequestShiDaoTimestamp", self.RequestShiDaoTimestamp);
        field("RequestTiaoZhanTimestamp", self.RequestTiaoZhanTimestamp);
        // The log goes over as one member; its entries have a list of their own.
        field("BattleLog", self.BattleLog);
        field("RequestBuffTimestamp", self.RequestBuffTimestamp);
        field("BuffCount", self.BuffCount);
        field("BuffPercent", self.BuffPercent);
    }

    static void DerivedFields(auto& self, auto&& field) { field("TotalCount", self.TotalCount); }
};

}
