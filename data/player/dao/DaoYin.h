#pragma once

#include "data/player/VantrelTask.h"

#include <cstdint>
#include <optional>

namespace Vantrel::Data
{

/// The dao sounds, gained by asking the dao (WenDao), and the potential (QianNeng) that they are turned into.
struct DaoYin
{
    static constexpr int ActivedLevel = 701;
    /// How long asking the dao takes before the time ratio.
    static constexpr int WenDaoNeedCostSecond = 600;

    /// The amounts gathered.
    int TotalDaoYin = 0;
    std::int64_t TotalQianNeng = 0;
    int WenDaoRequestCount = 0;
    std::int64_t RequestWenDaoTimestamp = 0;
    std::int64_t RequestQianNengTimestamp = 0;
    std::optional<VantrelTask> QianNengTask;
    std::optional<VantrelTask> WenDaoTask;
    int MaxDaoYinTimes = 0;
    int MinDaoYinTimes = 0;

    /// The sounds gathered and from buffs.
    int Total = 0;
    int BuffCount = 0;
    /// The range of what asking the dao gives.
    int MinDaoYin = 0;
    int MaxDaoYin = 0;

    void Restore();
    /// The duration, the need of sounds and the yield of gaining potential in a location.
    static int GetQianNengCostSecond(int locationId);
    static int GetNeedDaoYin(int locationId);
    static int GetQianNengPoints(int locationId);

    static void Fields(auto& self, auto&& field)
    {
        field("TotalDaoYin", self.TotalDaoYin);
        field("TotalQianNeng", self.TotalQianNeng);
        field("WenDaoRequestCount", self.WenDaoRequestCount);
        field("RequestWenDaoTimestamp", self.RequestWenDaoTimestamp);
        field("RequestQianNengTimestamp", self.RequestQianNengTimestamp);
        field("QianNengTask", self.QianNengTask);
        field("WenDaoTask", self.WenDaoTask);
        field("MaxDaoYinTimes", self.MaxDaoYinTimes);
        field("MinDaoYinTimes", self.MinDaoYinTimes);
    }
};

}
