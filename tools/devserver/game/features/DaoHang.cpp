/*
 * Runs timed study of a path: one request pays experience and starts a task, and a later poll ends
 * it and hands out the gain. Both requests share the slot in player.DaoHang.WuDaoTasks. The Count
 * and Turns of a path carry its progress from task to task and so set the limit, the price and the
 * yield of the next one.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

void FinishComprehension(Turn& turn, Player& player, const VantrelTask& task)
{
    const DaoHangData& row = GetById(Tables.DaoHangs, task.Id);
    DaoHangItem& path = *GetById(player.DaoHang.Items, task.Id);
    // Each finished turn takes GainDecreasePercentage points off the yield, down to
    // MinGainPercentage: with 20 and 30, Turns = 2 pays 60 percent, and Turns = 4 pays 30 instead
    // of 20.
    const auto percent =
        std::max<std::int64_t>(100 - Multiply(path.Turns, row.GainDecreasePercentage), row.MinGainPercentage);
    const std::int64_t gain = Multiply(task.TotalTimes, turn.Random.Between(row.MinGain, row.MaxGain), percent) / 100;
    turn.Grant(ResourceType::DaoHang, Helper::CalcaulateDaoHangByLevel(gain, player));

    // Once the whole dao heart is spent on a path, a dearer turn begins.
    path.Count = Add(path.Count, task.TotalTimes);
    if (path.Count >= player.DaoXin.TotalCount)
    {
        // Starting again from zero makes the full TotalCount available to Comprehend for the next
        // turn.
        path.Count = 0;
        ++path.Turns;
    }
    turn.Send(ResponseType::DaoHangItemStatus, {.Id = path.Id, .ValueInt32 = path.Count, .ValueInt64 = path.Turns});
}

constexpr TaskKind Comprehension{
    .Status = ResponseType::DaoHangStatus,
    .GetSeconds =
        [](const Player&, const VantrelTask& task) {
            return GetById(Tables.DaoHangs, task.Id).CostSecond * task.TotalTimes;
        },
    .Finish = FinishComprehension,
    .ReportsTimesInCount = true,
};

void Comprehend(Turn& turn, Player& player)
{
    const DaoHangData& row = GetById(Tables.DaoHangs, turn.Id());
    const DaoHangItem& path = *GetById(player.DaoHang.Items, row.Id);
    const int times = turn.Count();
    // The first turn is free. With CostExpInMinutes 10 and a cap of 12, Turns of 1, 2 and 3 cost
    // 11, 12 and 12 minutes of practice per run.
    const int minutes = path.Turns == 0 ? 0 : std::min(row.MaxCostExpInMinutes, Add(row.CostExpInMinutes, path.Turns));
    const Number cost = GetPracticeExp(player, static_cast<double>(minutes) * times);
    Require(DataValidation::ValidateDaoHangWuDao(player, row.Id));
    // A task must fit into what is left of the turn: with TotalCount 50 and Count 40, at most 10
    // runs may start.
    Require(times > 0 && times <= player.DaoXin.TotalCount - path.Count, DataValidation::NotEnoughDaoXin);
    Require(player.Exp.CurrentExp >= cost, DataValidation::NotEnoughExp);
    turn.PayExp(cost, "悟道");
    Comprehension.Start(turn, player.DaoHang.WuDaoTasks, row.Id, times);
}

void PollComprehension(Turn& turn, Player& player)
{
    Comprehension.Poll(turn, player.DaoHang.WuDaoTasks);
}

}

RuleTable GetDaoHangRules()
{
    return {
        {RequestType::DaoHangWuDao, Comprehend},
        {RequestType::DaoHangWuDaoStatus, PollComprehension},
    };
}

}
