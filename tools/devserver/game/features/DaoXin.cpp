/*
 * Handles an instant grant limited by chances, a timed task that raises one heart step by step,
 * and a timed task that turns runs on a heart into loot through GrantDaoGuo. The timed ones start
 * in one request and finish in a poll, and learning is refused while either is held. A heart that
 * becomes full also opens the path with the same id in player.DaoHang, where comprehension goes on
 * with it.
 */
#include "data/player/IRestorable.h"
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

void Refine(Turn& turn, Player& player)
{
    DaoXin& daoXin = player.DaoXin;
    const int chances = Tables.CommonConfig.DailyAdCount + player.ExtraDaoXin + daoXin.RemainAdCount;
    // With 5 chances, requests at counts 0 to 4 pass and the one at 5 is refused. The test group
    // has no such limit.
    Require(daoXin.RequestedCount < chances || player.IsTestGroup, "淬炼道心失败，请百年后再尝试");
    daoXin.RequestAdTimestamp = turn.Now;
    turn.Grant(ResourceType::GongDe, 5);
    turn.Grant(ResourceType::DaoXin, turn.Random.Between(5, 10), ++daoXin.RequestedCount);
}

void FinishLearning(Turn& turn, Player& player, const VantrelTask& task)
{
    // The first finished step is what adds an unknown heart to the player, since Learn only looks
    // at a copy.
    DaoXinItem& heart = *FindOrAppend(player.DaoXin.DaoXinItems, task.Id);
    turn.Send(ResponseType::WuDaoUpdate, {.Id = heart.Id, .ValueInt32 = ++heart.MadeItems});
    // Stands between the raise of MadeItems and the test of IsFull, so that the test sees a heart
    // brought up to date with the new step.
    heart.Restore();
    if (heart.IsFull)
        FindOrAppend(player.DaoHang.Items, heart.Id);
}

constexpr TaskKind Learning{
    .Status = ResponseType::WuDaoStatus,
    .GetSeconds = [](const Player&,
                     const VantrelTask& task) { return GetById(Tables.DaoXins, task.Id).CostHours * 3600.0; },
    .Finish = FinishLearning,
};

void Learn(Turn& turn, Player& player)
{
    // A copy, so that a heart the player does not have yet can be checked without being stored by
    // a request that is then refused.
    const DaoXinItem heart = CopyOrNew(player.DaoXin.DaoXinItems, turn.Id());
    Require(!player.DaoXin.LearnTask, "正在悟道！");
    Require(player.DaoXin.RongHeTasks.empty(), "正在融合天道！");
    Require(!heart.IsFull, "该天道已圆满");
    Require(player.Level >= heart.SubItemRequiredLevel, DataValidation::NotEnoughLevel);
    Require(player.DaoXin.TotalCount >= heart.RequiredDaoXins, DataValidation::NotEnoughDaoXin);
    Learning.Start(turn, player.DaoXin.LearnTask, heart.Id);
}

void PollLearning(Turn& turn, Player& player)
{
    Learning.Poll(turn, player.DaoXin.LearnTask);
}

void FinishFusion(Turn& turn, Player& player, const VantrelTask& task)
{
    // The haul is rolled once for all runs of the task, not run by run.
    GrantDaoGuo(turn, player, task.Id, RollHaul(turn.Random, task.TotalTimes));
}

constexpr TaskKind Fusion{
    .Status = ResponseType::RongHeTianDaoStatus, .GetSeconds = GetRunSeconds, .Finish = FinishFusion};

void StartFusion(Turn& turn, Player& player, int times)
{
    const auto heart = GetById(player.DaoXin.DaoXinItems, turn.Id());
    Fusion.Start(turn, player.DaoXin.RongHeTasks, heart->Id, times);
    // The runs are booked when the task starts, not when it ends, and RenewDay sets them back to
    // zero. The message carries the raised sum.
    turn.Send(ResponseType::RongHeTianDaoUpdate, {.Id = heart->Id, .ValueInt32 = heart->RongHeTimes += times});
}

void FuseOnce(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateRongHeTianDao(player, GetById(Tables.DaoXins, turn.Id())));
    StartFusion(turn, player, 1);
}

void FuseAutomatically(Turn& turn, Player& player)
{
    // The length of an automatic task is worked out here from the runs already booked; the count
    // in the request plays no part.
    const int times = GetAutoRunLength(player, turn.Id(), GetById(player.DaoXin.DaoXinItems, turn.Id())->RongHeTimes);
    Require(DataValidation::ValidateAutoRongHe(player, GetById(Tables.DaoXins, turn.Id()), times));
    StartFusion(turn, player, times);
}

void PollFusion(Turn& turn, Player& player)
{
    Fusion.Poll(turn, player.DaoXin.RongHeTasks);
}

void SwitchAutomaticFusion(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateAutoRongHeStatus(player));
    player.DaoXin.AutoRongHeStatus = !player.DaoXin.AutoRongHeStatus;
    // The flag travels as the id: 1 for on, 0 for off.
    turn.Send(ResponseType::AutoRongHeStatus, {.Id = player.DaoXin.AutoRongHeStatus});
}

}

RuleTable GetDaoXinRules()
{
    return {
        {RequestType::ViewAd, Refine},
        {RequestType::WuDao, Learn},
        {RequestType::UpdateWuDao, PollLearning},
        {RequestType::RongHeTianDao, FuseOnce},
        {RequestType::AutoRongHeTianDao, FuseAutomatically},
        {RequestType::UpdateRongHeTianDao, PollFusion},
        {RequestType::AutoRongHeStatus, SwitchAutomaticFusion},
    };
}

}
