/*
 * Raises, activates and clears the player's TianFu items. Upgrades cost more with each level, and
 * clearing returns DaoXin through GetResetRefund. ClearTianFu does not test CanReset itself; Reset
 * does so before calling it.
 */
#include "tools/devserver/game/features/Features.h"

namespace Vantrel::DevServer
{

namespace
{

void Upgrade(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateUpgradeTianFu(player, turn.Id()));
    // The price follows the level being reached: going from 2 to 3 costs three times each base
    // amount.
    const int level = ++GetById(player.TianFu.Items, turn.Id())->Level;
    turn.Pay(ResourceType::DaoXin, Multiply(level, TianFu::CostDaoXin));
    turn.Pay(ResourceType::DunWuDian, Multiply(level, TianFu::CostDunWuDian));
    turn.Send(ResponseType::TianFuDianChanged, {.ValueInt32 = ++player.TianFu.UsedTianFuDian});
    turn.Send(ResponseType::UpgradeTianFu, {.Id = turn.Id(), .ValueInt32 = level});
}

void Activate(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateActiveTianFu(player, turn.Id()));
    player.TianFu.ActiveId = turn.Id();
    turn.Send(ResponseType::ActiveTianFu, {.Id = turn.Id()});
}

void Reset(Turn& turn, Player& player)
{
    Require(player.TianFu.CanReset, "洗髓机会已用完，请百年后再来");
    ClearTianFu(turn, player);
}

}

RuleTable GetTianFuRules()
{
    return {
        {RequestType::UpgradeTianFu, Upgrade},
        {RequestType::ActiveTianFu, Activate},
        {RequestType::ResetTianFu, Reset},
    };
}

void ClearTianFu(Turn& turn, Player& player)
{
    const int refund = GetResetRefund(player.TianFu.Items, TianFu::CostDaoXin);
    // The refund and the message need the old items and used points, so both come before the
    // assignment that puts all of TianFu back to its defaults.
    turn.Send(ResponseType::ResetTianFu, {.ValueInt32 = player.TianFu.UsedTianFuDian, .ValueInt64 = refund});
    player.TianFu = {};
    player.DaoXin.TotalRequestedCount = Add(player.DaoXin.TotalRequestedCount, refund);
}

}
