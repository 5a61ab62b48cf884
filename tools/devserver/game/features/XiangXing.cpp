/*
 * Answers two requests: an upgrade that raises one item and charges for it, and a reset that
 * clears the items and refunds XianYuan.
 */
#include "tools/devserver/game/features/Features.h"

namespace Vantrel::DevServer
{

namespace
{

void Upgrade(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateUpgradeXiangXing(player, turn.Id()));
    // The level is raised first because the price depends on the new one: going from 2 to 3 costs
    // three times each base cost.
    const int level = ++GetById(player.XiangXing.Items, turn.Id())->Level;
    turn.Pay(ResourceType::XianYuan, Multiply(level, XiangXing::CostXianYuan));
    turn.Pay(ResourceType::DunWuDian, Multiply(level, XiangXing::CostDunWuDian));
    turn.Send(ResponseType::UpgradeXiangXing, {.Id = turn.Id(), .ValueInt32 = level});
}

void Reset(Turn& turn, Player& player)
{
    Require(player.XiangXing.CanReset, "重塑机会已用完，请百年后再来");
    // Both sums have to be taken before the assignment below empties the items.
    const int refund = GetResetRefund(player.XiangXing.Items, XiangXing::CostXianYuan);
    int points = 0;
    for (const auto& element : player.XiangXing.Items)
        points += element->Level;
    player.XiangXing = {};
    player.XianYuan.TotalCount = Add(player.XianYuan.TotalCount, refund);
    turn.Send(ResponseType::ResetXiangXing, {.ValueInt32 = points, .ValueInt64 = refund});
}

}

RuleTable GetXiangXingRules()
{
    return {
        {RequestType::UpgradeXiangXing, Upgrade},
        {RequestType::ResetXiangXing, Reset},
    };
}

}
