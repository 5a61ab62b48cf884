#pragma once

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/player/Player.h"
#include "data/rules/DataValidation.h"
#include "data/tables/GameData.h"

// What the rules of several topics share. Costs are reckoned in 64 bits, so that no overflow turns a refusal into a
// pass.

namespace Vantrel::Data::DataValidation
{

/// Of dao thoughts, fate souls and fate grids.
inline constexpr int HighestQuality = 9;

/// Whether the player holds less than that percentage of the experience that the next level needs.
inline bool LacksExp(const Player& player, double percentage)
{
    return player.Exp.CurrentExp < player.Exp.UpgradeExp * percentage / 100;
}

inline ValidationResult ValidateGongDe(const Player& player, int cost)
{
    return player.GongDe < cost ? Response("功德不足") : Response();
}

/// Whether the player has not learned the dao art that automatic fusing and casting need.
inline bool LacksRongTian(const Player& player)
{
    return Extensions::GetValue(player.GongFa.DaoShuItems, GongFa::RongTian) == 0;
}

/// Whether a task on `id` cannot start, because all slots are taken or it runs already.
inline bool IsBusy(const std::vector<VantrelTask>& tasks, int slots, int id)
{
    return std::ssize(tasks) >= slots || FindById(tasks, id);
}

/// The row of the location that sets the player's limits, or null.
inline const LocationData* FindLunHuiLocation(const Player& player)
{
    return FindById(GameData::Instance.Locations, player.GetLunHuiLocation());
}

/// The dao fruits that the player holds from one location.
inline int CountDaoGuos(const Player& player, int locationId, bool onlyActive = false)
{
    int count = 0;
    for (const auto& fruit : player.DaoGuo.Items)
        if (fruit->LocationId == locationId && (fruit->IsActive || !onlyActive))
            ++count;
    return count;
}

}
