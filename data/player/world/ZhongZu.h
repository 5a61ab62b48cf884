#pragma once

#include <cstdint>
#include <string>

namespace Vantrel::Data
{

/// The player's race.
struct ZhongZu
{
    /// 0 until one is chosen.
    int Id = 0;
    int ChangedCount = 0;
    /// The name of its leader.
    std::string ZuZhang;
    /// Challenges of the leader.
    int TiaoZhanCount = 0;
    std::int64_t RequestTiaoZhanTimestamp = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("ChangedCount", self.ChangedCount);
        field("ZuZhang", self.ZuZhang);
        field("TiaoZhanCount", self.TiaoZhanCount);
        field("RequestTiaoZhanTimestamp", self.RequestTiaoZhanTimestamp);
    }
};

}
