/*
 * Lets a player who has completed a location break through its border, and answers the requests
 * around that with seeds and populations worked out from the player's own location. Only
 * BreakThrough and TakeDaoZhong change the player; the other rules just report.
 */
#include "tools/devserver/game/features/Features.h"

namespace Vantrel::DevServer
{

// The made-up cultivators have left every location just the dao seeds that its breakthrough needs.

namespace
{

void SendPoJie(Turn& turn, Player& player)
{
    turn.Send(ResponseType::PoJie, {.ValueInt32 = player.PoJie});
}

void BreakThrough(Turn& turn, Player& player)
{
    const LocationData& location = player.Location();
    const auto heart = FindById(player.DaoXin.DaoXinItems, location.NeedDaDao);
    // A location ends at a multiple of a hundred levels, and only that exact level opens the way:
    // location 3 asks for 300.
    Require(player.Level == location.Id * 100, "境界还未圆满");
    Require(heart && heart->IsFull, "大道未圆满");

    // Set before SendPoJie, which reports the stored value.
    player.PoJie = location.Id;
    SendPoJie(turn, player);
    PlayerUpgradeResponseModel opened;
    opened.Result = CharactorUpgradeResult::HasPoJie;
    turn.Send(opened);
}

void SendDaoZhong(Turn& turn, Player& player)
{
    turn.Send(ResponseType::DaoZhongStatus, {.ValueInt32 = player.Location().NeedDaoZhong});
}

void TakeDaoZhong(Turn& turn, Player& player)
{
    // Id and count are replaced, not added to, so asking again does not pile up seeds.
    player.DaoZhong.Id = player.GetLocationId();
    player.DaoZhong.Count = player.Location().NeedDaoZhong;
    turn.Send(ResponseType::GetDaoZhong, {.ValueInt32 = player.DaoZhong.Count});
}

void SendPopulations(Turn& turn, Player& player)
{
    LocationPopulationResponseModel message;
    // Covers the player's location and those below it, thinning out with the square of the id:
    // 86421 for 1, 21605 for 2, 9602 for 3.
    for (int id = player.GetLocationId(); id > 0; --id)
        message.Populations[id] = 86421 / (id * id);
    turn.Send(message);
}

}

RuleTable GetJieMianRules()
{
    return {
        {RequestType::PoJieStatus, SendPoJie},
        {RequestType::PoJie, BreakThrough},
        {RequestType::DaoZhongStatus, SendDaoZhong},
        {RequestType::GetDaoZhong, TakeDaoZhong},
        {RequestType::LocationPopulations, SendPopulations},
    };
}

}
