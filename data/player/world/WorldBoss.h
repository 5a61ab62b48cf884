#pragma once

#include "data/player/world/JiYuanItem.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace Vantrel::Data
{

/// The player's fights with the world boss.
struct WorldBoss
{
    static constexpr int ActivedLevel = 401;

    /// Attacks made today.
    int AttackCount = 0;
    int TotalAttackCount = 0;
    int TotalWinCount = 0;
    int TotalDefeatCount = 0;
    /// The two resources that attacks yield.
    int ChuDao = 0;
    int JieYuan = 0;
    /// The fortunes held.
    std::vector<std::shared_ptr<JiYuanItem>> JiYuan;
    std::int64_t RequestTimestamp = 0;

    void AddJiYuan(int locationId, int level, int count);
    /// Takes one from the stack, which leaves the list with its last.
    void ConsumeJiYuan(const std::shared_ptr<JiYuanItem>& jiYuanItem);

    static void Fields(auto& self, auto&& field)
    {
        field("AttackCount", self.AttackCount);
        field("TotalAttackCount", self.TotalAttackCount);
        field("TotalWinCount", self.TotalWinCount);
        field("TotalDefeatCount", self.TotalDefeatCount);
        field("ChuDao", self.ChuDao);
        field("JieYuan", self.JieYuan);
        field("JiYuan", self.JiYuan);
        field("RequestTimestamp", self.RequestTimestamp);
    }
};

}
