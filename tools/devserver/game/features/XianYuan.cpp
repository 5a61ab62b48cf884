/*
 * Covers drawing XianYuan, exploring lands, sweeping them for experience and claiming gifts. A
 * land opens for exploration at a certain level and XianYuan total, and can be swept once a place
 * has been found in it. Exploration has a single slot and sweeps a list, but both run through a
 * TaskKind, which is started by one request, polled by another and hands the ended task to its
 * finishing function.
 */
#include "data/player/IRestorable.h"
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

void Draw(Turn& turn, Player& player)
{
    XianYuan& fate = player.XianYuan;
    Require(fate.Count < Tables.CommonConfig.DailyXianYuanCount || player.IsTestGroup,
            "没有获得任何仙缘，每百年增加1次机缘");
    fate.Timestamp = turn.Now;
    // The count goes up inside the call, so the grant already carries this draw.
    turn.Grant(ResourceType::XianYuan, turn.Random.Between(fate.Min, fate.Max), ++fate.Count);
}

void FinishExploration(Turn& turn, Player& player, const VantrelTask& task)
{
    constexpr int Ended = 1;
    XianYuanItem& land = *GetById(player.XianYuan.Items, task.Id);
    const bool finds = turn.IsLucky(75);
    // ExploredTimes counts the failed tries since the last find, so a find sets it back to zero.
    // The next line adds the flag as 1 or 0, and the message sends a zero in place of the number
    // of places when nothing was found.
    land.ExploredTimes = finds ? 0 : land.ExploredTimes + 1;
    land.MadeItems += finds;
    turn.Send(ResponseType::ExploreFudi,
              {.Id = land.Id, .ValueInt32 = Ended, .ValueInt64 = finds ? land.MadeItems : 0});
}

constexpr TaskKind Exploration{
    .Status = ResponseType::ExploreFudi,
    .GetSeconds = [](const Player&,
                     const VantrelTask& task) { return GetById(Tables.XianYuans, task.Id).ExploreHours * 3600; },
    .Finish = FinishExploration,
    .HasNoIdleStatus = true,
};

void Explore(Turn& turn, Player& player)
{
    // The checks run on a copy, or on a new item for a land not yet listed, so a refused request
    // adds nothing to the player. FindOrAppend puts the land in the list once they have passed.
    const XianYuanItem land = CopyOrNew(player.XianYuan.Items, turn.Id());
    Require(!player.XianYuan.ExploreTask, "当前正在探索福地");
    Require(!land.IsFull, "该福地已探索完成");
    Require(player.Level >= land.RequiredLevel, DataValidation::NotEnoughLevel);
    Require(player.XianYuan.Total >= land.RequiredXianYuans, DataValidation::NotEnoughXianYuan);
    Exploration.Start(turn, player.XianYuan.ExploreTask, FindOrAppend(player.XianYuan.Items, land.Id)->Id);
}

void PollExploration(Turn& turn, Player& player)
{
    Exploration.Poll(turn, player.XianYuan.ExploreTask);
}

void FinishSweep(Turn& turn, Player& player, const VantrelTask& task)
{
    const double percent = GetById(Tables.XianYuans, task.Id).GainExpPercentage;
    const int places = GetById(player.XianYuan.Items, task.Id)->MadeItems;
    // At a speed of 200, 150 percent, 4 places and 3 sweeps this gives 200 * 1.5 * 4 * 3 = 3'600.
    // Speed and places are read at the end of the task, so a rise during the sweep counts.
    turn.ChangeExp(player.Exp.Speed * percent / 100 * places * task.TotalTimes, "扫荡福地");
}

constexpr TaskKind Sweeping{
    .Status = ResponseType::SweepFudiStatus,
    .GetSeconds =
        [](const Player&, const VantrelTask& task) {
            // The cast comes before the multiplication, so the product is worked out as a double
            // and can't overflow an int.
            return static_cast<double>(GetById(Tables.XianYuans, task.Id).SweepInSecond) * task.TotalTimes;
        },
    .Finish = FinishSweep,
};

void Sweep(Turn& turn, Player& player)
{
    auto& tasks = player.XianYuan.SweepTasks;
    XianYuanItem& land = *GetById(player.XianYuan.Items, turn.Id());
    const int times = turn.Count();
    // The allowance covers all sweeps of this land so far. With a total of 1'000 and a SweepCost
    // of 300 it is 3, so after 2 sweeps one is left.
    const int allowance = Divide(player.XianYuan.Total, GetById(Tables.XianYuans, land.Id).SweepCost);
    // A land has at most one sweep at a time, and ShenHun sets how many lands may be swept side by
    // side.
    Require(!FindById(tasks, land.Id) && std::ssize(tasks) < player.ShenHun.TaskCountConfig.SweepFuDi, "正在扫荡中");
    // A land without places would pay nothing, as FinishSweep multiplies by their number.
    Require(land.MadeItems > 0, "请先探索福地");
    Require(times > 0 && times <= allowance - land.SweepedTimes, "扫荡次数不正确，超过最大扫荡次数");
    // The sweeps are counted at the start, so those under way already use up the allowance.
    land.SweepedTimes += times;
    turn.Send(ResponseType::SweepFudi, {.Id = land.Id, .ValueInt32 = times});
    Sweeping.Start(turn, tasks, land.Id, times);
}

void PollSweeps(Turn& turn, Player& player)
{
    Sweeping.Poll(turn, player.XianYuan.SweepTasks);
}

/// Hands out the gift that the request names, if any, and lists those left.
void ClaimGift(Turn& turn, Player& player)
{
    if (const std::string ident = turn.Name(); !ident.empty())
    {
        const auto gift = FindIf(player.TianDaoGifts, [&](const TianDaoGift& listed) { return listed.Ident == ident; });
        Require(gift != nullptr, "奖励不存在");
        // A DaoHang gift is counted in years and has to be converted to units for the grant; other
        // types go through as they are.
        const int unit = gift->ResourceType == ResourceType::DaoHang ? DaoHangValue::UnitsPerYear : 1;
        turn.Grant(gift->ResourceType, Multiply(gift->Count, unit));
        std::erase(player.TianDaoGifts, gift);
    }
    TianDaoGiftsResponseModel list;
    for (const auto& gift : player.TianDaoGifts)
        list.TianDaoGiftRecords.push_back({*gift});
    turn.Send(list);
}

}

RuleTable GetXianYuanRules()
{
    return {
        {RequestType::GetXianYuan, Draw},           {RequestType::ExploreFuDi, Explore},
        {RequestType::FudiStatus, PollExploration}, {RequestType::SweepFudi, Sweep},
        {RequestType::SweepFudiStatus, PollSweeps}, {RequestType::GetGift, ClaimGift},
    };
}

}
