#pragma once

#include <cstdint>

namespace Vantrel::Data
{

/// The game-wide numbers.
struct CommonConfig
{
    int ExpInterval = 0; ///< Milliseconds per experience step.
    int YearScale = 0;   ///< Real seconds per game year.
    int DailyAdCount = 0;
    int DailyXianYuanCount = 0;               ///< Immortal-fate explorations per day.
    double MiJingMaxHours = 0;                ///< The longest stay in a secret realm.
    int DailyShiDaoCount = 0;                 ///< Trials per day.
    double DaoGuoCost = 0;                    ///< Dao-fruit upgrade cost per fruit level.
    std::int64_t TiaoZhanZuZhangInterval = 0; ///< Milliseconds between two challenges of the race leader.
    std::int64_t ChangeTianFuInterval = 0;
    std::int64_t DaoHangRatio = 0;
    std::int64_t AutoUpgradeTime = 0; ///< Milliseconds between two rounds of automatic practice.
    int DailyWorldBossCount = 0;
    int MaxLocation = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("ExpInterval", self.ExpInterval);
        field("YearScale", self.YearScale);
        field("DailyAdCount", self.DailyAdCount);
        field("DailyXianYuanCount", self.DailyXianYuanCount);
        field("MiJingMaxHours", self.MiJingMaxHours);
        field("DailyShiDaoCount", self.DailyShiDaoCount);
        field("DaoGuoCost", self.DaoGuoCost);
        field("TiaoZhanZuZhangInterval", self.TiaoZhanZuZhangInterval);
        field("ChangeTianFuInterval", self.ChangeTianFuInterval);
        field("DaoHangRatio", self.DaoHangRatio);
        field("AutoUpgradeTime", self.AutoUpgradeTime);
        field("DailyWorldBossCount", self.DailyWorldBossCount);
        field("MaxLocation", self.MaxLocation);
    }
};

}
