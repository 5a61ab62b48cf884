/*
 * Runs two timed tasks, each started by one request and paid out through a poll. Asking takes no
 * count and grants a random amount from the range held in player.DaoYin, while roaming spends a
 * chosen number of runs on a fully explored land and grants points that grow with that number. The
 * runs are booked on the land as soon as roaming starts.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

void FinishAsking(Turn& turn, Player& player, const VantrelTask&)
{
    DaoYin& sound = player.DaoYin;
    turn.Send(ResponseType::WenDaoStatus, {.Id = 0, .ValueInt32 = ++sound.WenDaoRequestCount});
    // The lower bound is at least 1, so a MinDaoYin of 0 still rolls from 1 upwards.
    turn.Grant(ResourceType::DaoYin, turn.Random.Between(std::max(sound.MinDaoYin, 1), sound.MaxDaoYin));
}

constexpr TaskKind Asking{
    .Status = ResponseType::WenDaoStatus,
    .GetSeconds = [](const Player&, const VantrelTask&) -> double { return DaoYin::WenDaoNeedCostSecond; },
    .Finish = FinishAsking,
};

void Ask(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateWenDao(player));
    Asking.Start(turn, player.DaoYin.WenDaoTask, 1);
}

void PollAsking(Turn& turn, Player& player)
{
    Asking.Poll(turn, player.DaoYin.WenDaoTask);
}

void FinishRoaming(Turn& turn, Player&, const VantrelTask& task)
{
    const int percent = turn.Random.Between(80, 120);
    // The division comes last to keep whole numbers exact for longer: 3 runs of 50 points at 90
    // percent give 3 * 50 * 90 / 100 = 135.
    turn.Grant(ResourceType::QianNeng, Multiply(task.TotalTimes, DaoYin::GetQianNengPoints(task.Id), percent) / 100);
}

constexpr TaskKind Roaming{
    .Status = ResponseType::QianNengStatus,
    .GetSeconds =
        [](const Player&, const VantrelTask& task) {
            // Widened before the multiplication, so that many runs cannot overflow an int.
            return static_cast<double>(DaoYin::GetQianNengCostSecond(task.Id)) * task.TotalTimes;
        },
    .Finish = FinishRoaming,
};

void Roam(Turn& turn, Player& player)
{
    const int times = turn.Count();
    Require(DataValidation::ValidateQainNeng(player, turn.Id(), times));
    XianYuanItem& land = *GetById(player.XianYuan.Items, turn.Id());
    Require(land.IsFull, "福地未探索完成");
    // Unlike later reports of the task, its start also carries the runs that it uses up.
    land.QianNengTimes += times;
    // Fills the slot directly instead of through Roaming.Start, whose message would lack the extra
    // value; PollRoaming takes it from there.
    player.DaoYin.QianNengTask = VantrelTask{land.Id, turn.Now, times};
    turn.Send(Roaming.Status, {.Id = land.Id, .Count = times, .ValueInt32 = times, .ValueInt64 = turn.Now});
}

void PollRoaming(Turn& turn, Player& player)
{
    Roaming.Poll(turn, player.DaoYin.QianNengTask);
}

}

RuleTable GetDaoYinRules()
{
    return {
        {RequestType::WenDao, Ask},
        {RequestType::WenDaoStatus, PollAsking},
        {RequestType::QianNeng, Roam},
        {RequestType::QianNengStatus, PollRoaming},
    };
}

}
