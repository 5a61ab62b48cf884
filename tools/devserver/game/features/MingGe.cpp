/*
 * Handles fate grids and the souls they are made from, both kept by location. Forging runs as a
 * timed task, while the other changes to grids and souls take effect within the request. Handlers
 * that spend or alter something first ask DataValidation, then change the player and tell the
 * client. Grids and souls won by forging, smelting a grid or fusing souls are all handed out by
 * GrantMingGe.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/TaskKind.h"

namespace Vantrel::DevServer
{

namespace
{

constexpr int FullProgress = 100;
// Temper adds progress in multiples of this, and Smelt divides by it to work out the refund, so a
// change here moves both.
constexpr int ProgressPerTempering = 5;

std::shared_ptr<MingGeItem> GetGrid(const Player& player, int locationId, int id)
{
    return GetById(GetById(player.MingGe.Items, locationId)->Items, id);
}

/// A haul without a best quality is souls only.
void GrantMingGe(Turn& turn, Player& player, int locationId, const Haul& haul)
{
    MingGeItemResponseModel message;
    message.LocationId = locationId;
    // Smelting passes just a rest and fusing just a best quality, while forging passes whatever
    // RollHaul drew.
    if (haul.BestQuality > 0)
    {
        auto& grids = GetById(player.MingGe.Items, locationId)->Items;
        const auto grid = std::make_shared<MingGeItem>(RollMingGe(turn.Random, player, locationId, haul.BestQuality));
        grids.insert(grids.begin(), grid);
        // The message is written from the stored grid itself, so the client sees what the server
        // holds.
        message.MingGeItemJson = ToJson(*grid);
    }
    message.MingHuns = StackRest(haul, locationId, player.MingGe.MingHunItems);
    turn.Send(message);
}

// The message carries the number of souls taken, not the number left in the stack.
void SpendSouls(Turn& turn, Player& player, int locationId, int quality, int count)
{
    TakeFromStack(player.MingGe.MingHunItems, locationId, quality, count);
    turn.Send(ResponseType::MingHunChange, {.Id = locationId, .ValueInt32 = count, .ValueInt64 = quality});
}

void SendRecast(Turn& turn, const MingGeItem& grid)
{
    MingGeItemChongZhuResponse message;
    message.MingGeItemJson = ToJson(grid);
    turn.Send(message);
}

// The task's id is a location, as StartForging passes it. One haul covers the whole run, so a run
// brings at most one grid, however many forgings it counts.
void FinishForging(Turn& turn, Player& player, const VantrelTask& task)
{
    GrantMingGe(turn, player, task.Id, RollHaul(turn.Random, task.TotalTimes));
}

constexpr TaskKind Forging{
    .Status = ResponseType::ZhuZaoMingGeStatus, .GetSeconds = GetRunSeconds, .Finish = FinishForging};

void StartForging(Turn& turn, Player& player, int times)
{
    const auto location = GetById(player.MingGe.Items, turn.Id());
    Forging.Start(turn, player.MingGe.ZhuZaoTasks, location->Id, times);
    // The count goes up when the task starts, not when it finishes, and the message carries the
    // new total: a run of 10 on a count of 30 sends 40.
    turn.Send(ResponseType::ZhuZaoMingGeUpdate, {.Id = location->Id, .ValueInt32 = location->ZhuZaoTimes += times});
}

void ForgeOnce(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateMingGeZhuZao(player, turn.Id()));
    StartForging(turn, player, 1);
}

void ForgeAutomatically(Turn& turn, Player& player)
{
    // The length depends on the forgings already counted here, so it has to be taken before
    // StartForging adds to them. It is worked out on the server, and the request gives just the
    // location.
    const int times = GetAutoRunLength(player, turn.Id(), GetById(player.MingGe.Items, turn.Id())->ZhuZaoTimes);
    Require(DataValidation::ValidateAutoZhuZaoMingGe(player, turn.Id(), times));
    StartForging(turn, player, times);
}

void PollForging(Turn& turn, Player& player)
{
    Forging.Poll(turn, player.MingGe.ZhuZaoTasks);
}

void SwitchAutomaticForging(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateAutoZhuZaoMingGeStatus(player));
    player.MingGe.AutoZhuZaoStatus = !player.MingGe.AutoZhuZaoStatus;
    turn.Send(ResponseType::AutoZhuZaoStatus, {.Id = player.MingGe.AutoZhuZaoStatus});
}

void Activate(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateActiveMingGe(player, turn.Id(), turn.Count(), turn.Now));
    // One pass sets the flag on the chosen grid and clears it on the others, which leaves at most
    // one active grid in a location as long as the ids in it differ.
    for (const auto& grid : GetById(player.MingGe.Items, turn.Count())->Items)
        grid->IsActive = grid->Id == turn.Id();
    turn.Send(ResponseType::ActiveMingGe, {.Id = turn.Id(), .Count = turn.Count()});
}

void Smelt(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateRongLianMingGe(player, turn.Id(), turn.Count()));
    // This pointer keeps the grid alive after the erase below, because its quality, location and
    // abilities are still needed for the message, the soul and the refund.
    const auto grid = GetGrid(player, turn.Count(), turn.Id());
    std::erase(GetById(player.MingGe.Items, grid->LocationId)->Items, grid);
    turn.Send(ResponseType::RongLianMingGe, {.Id = grid->Id, .Count = grid->LocationId});
    GrantMingGe(turn, player, grid->LocationId, {.Rest = {{grid->Quality, 1}}});

    // The refund counts steps of progress, rounded down for each ability, and pays half their
    // price at the grid's present cost. Progress of 35 and 22 makes 7 + 4 = 11 steps; at a cost of
    // 3 that brings 11 * 3 / 2 = 16. A tempering that gained a triple step counts as three.
    int temperings = 0;
    for (const auto& ability : grid->BuffItems)
        temperings += ability->Progress / ProgressPerTempering;
    turn.Grant(ResourceType::DunWuDian, Multiply(temperings, grid->GetCuiLianDunWuDianCost()) / 2);
}

void Recast(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateChongZhuMingGe(player, turn.Id(), turn.Count()));
    // The temporary pointer ends with this line, but the reference stays valid because the
    // location's list still owns the grid.
    MingGeItem& grid = *GetGrid(player, turn.Count(), turn.Id());
    turn.Pay(ResourceType::GongDe, grid.GetChongZhuGongDeCost());
    // Just the abilities are taken from the new roll. The grid keeps its identity and quality, and
    // the progress on the old abilities is lost with them.
    grid.BuffItems = RollMingGe(turn.Random, player, grid.LocationId, grid.Quality).BuffItems;
    grid.ChongZhuTimestamp = turn.Now;
    ++grid.ChongZhuTimes;
    SendRecast(turn, grid);
}

void Ascend(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateShengJieMingGe(player, turn.Id(), turn.Count()));
    MingGeItem& grid = *GetGrid(player, turn.Count(), turn.Id());
    // The price is as many souls as the grid's quality, of that same quality, so it must be taken
    // before the quality goes up. A grid of quality 3 costs 3 souls of quality 3 and becomes
    // quality 4.
    SpendSouls(turn, player, grid.LocationId, grid.Quality, grid.Quality);
    ++grid.Quality;
    // The halving rounds down, so 45 becomes 22, and progress need not stay a multiple of
    // ProgressPerTempering.
    for (const auto& ability : grid.BuffItems)
        ability->Progress /= 2;
    SendRecast(turn, grid);
}

void Temper(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateCuiLianMingGeBuffItem(player, turn.Id(), turn.Count(), turn.Quality()));
    // Here Id is the location and Count the grid, the other way round from activating, smelting,
    // recasting and ascending. Quality carries the id of the ability.
    const MingGeItem& grid = *GetGrid(player, turn.Id(), turn.Count());
    MingGeBuffItem& ability = *GetById(grid.BuffItems, turn.Quality());
    turn.PayExp(player.Exp.UpgradeExp * grid.GetCuiLianExpCostRate() / 100, "淬炼");
    turn.Pay(ResourceType::DunWuDian, grid.GetCuiLianDunWuDianCost());

    // The multiple scales the gain but not the price, which has been paid by now. At a progress of
    // 95 a multiple of 2 would reach 105 and is cut to 100. The client gets the multiple as text
    // beside the new progress.
    const int multiple = turn.Random.Between(1, 3);
    ability.Progress = std::min(ability.Progress + multiple * ProgressPerTempering, FullProgress);
    turn.Send(ResponseType::CuiLianMingGeBuffItem, {.Id = grid.LocationId,
                                                    .Count = grid.Id,
                                                    .ValueInt32 = ability.Id,
                                                    .ValueInt64 = ability.Progress,
                                                    .Message = std::to_string(multiple)});
}

void SmeltSouls(Turn& turn, Player& player)
{
    const auto [location, quality, count] = GetStackOrder(turn);
    Require(DataValidation::ValidateRongLianMingHun(player, location, quality, count));
    // Count is the number of souls to make, not to spend. Each one takes quality + 1 souls of the
    // lower quality: making 4 from quality 2 takes 12 and adds 4 of quality 3.
    TakeFromStack(player.MingGe.MingHunItems, location, quality, Multiply(count, quality + 1));
    player.MingGe.AddMingHun(location, quality + 1, count);
    turn.Send(ResponseType::RongLianMingHun, {.Id = location, .ValueInt32 = count, .ValueInt64 = quality});
}

void FuseSouls(Turn& turn, Player& player)
{
    const auto [location, quality, count] = GetStackOrder(turn);
    Require(DataValidation::ValidateRongZhuMingHun(player, location, quality, count));
    // Each pass of the loop below can add a grid, so room for all of them is checked before
    // anything is paid.
    Require(count + std::ssize(GetById(player.MingGe.Items, location)->Items) <= MingGe::MaxMingGe,
            "熔铸失败，该位面容不下这么多命格");
    // Both the quality and the location raise the price. For 3 souls of quality 2 in location 4 it
    // is 6 times the sum of 8 and the constant.
    turn.Pay(ResourceType::DunWuDian, Multiply(count, quality, 2 * location + MingHunItem::RongZhuNeedDunWuDian));
    SpendSouls(turn, player, location, quality, count);
    // Each soul becomes a grid of its own quality, and each grid goes out in its own message.
    for (int made = 0; made < count; ++made)
        GrantMingGe(turn, player, location, {.BestQuality = quality});
}

}

RuleTable GetMingGeRules()
{
    return {
        {RequestType::ZhuZaoMingGe, ForgeOnce},         {RequestType::AutoZhuZaoMingGe, ForgeAutomatically},
        {RequestType::ZhuZaoMingGeStatus, PollForging}, {RequestType::AutoZhuZaoMingGeStatus, SwitchAutomaticForging},
        {RequestType::ActiveMingGe, Activate},          {RequestType::RongLianMingGe, Smelt},
        {RequestType::ChongZhuMingGe, Recast},          {RequestType::ShengJieMingGe, Ascend},
        {RequestType::CuiLianMingGeBuffItem, Temper},   {RequestType::RongLianMingHun, SmeltSouls},
        {RequestType::RongZhuMingHun, FuseSouls},
    };
}

}
