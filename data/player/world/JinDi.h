#pragma once

#include "data/player/VantrelTask.h"
#include "data/player/world/ShengWang.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace Vantrel::Data
{

/// One forbidden land of a race.
struct JinDiItem
{
    int Id = 0;
    int ZhongZuId = 0;
    /// The layers beaten.
    int TiaoZhanLevel = 0;

    /// The layers that the reputation opens.
    int ExploredLevel = 0;
    /// What entering needs.
    int RequireShengWang = 0;
    int RequiredLevel = 0;

    void Restore(int zhongZuShengWang);

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("ZhongZuId", self.ZhongZuId);
        field("TiaoZhanLevel", self.TiaoZhanLevel);
    }
};

/// The forbidden lands, which are challenged layer by layer and guarded (ShouHu) for reputation.
struct JinDi
{
    static constexpr int ActivedLevel = 301;

    std::vector<std::shared_ptr<JinDiItem>> Items;
    std::int64_t ShouHuTimestamp = 0;
    int ShouHuTimes = 0;
    std::optional<VantrelTask> ShouHuTask;

    /// The layers of all lands that are both beaten and open.
    int TaotalTiaoZhanCount = 0;

    /// Of a land that is listed more than once, only the first stays.
    void Restore(int playerZhongZuId, const ShengWang& shengWang);
    /// The factors of the cleared layers on the duration of tasks and on the luck with fruits.
    double GetTimeRatio() const;
    double GetDaoGuoRatio() const;

    static void Fields(auto& self, auto&& field)
    {
        field("Items", self.Items);
        field("ShouHuTimestamp", self.ShouHuTimestamp);
        field("ShouHuTimes", self.ShouHuTimes);
        field("ShouHuTask", self.ShouHuTask);
    }
};

}
