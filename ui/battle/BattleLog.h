#pragma once

#include "data/messages/Responses.h"

namespace Vantrel::Client::UI
{

/// What lasts for some rounds of a battle, by the id of the technique that causes it.
enum class BattleEffect
{
    WeakenAttack = 11,
    WeakenDefense,
    Drain,
    Stun,
    Silence,
    Reflect,
    Shield,
    Heal,
    Fortune,
    Resist,
};

/// The words in which a battle is told.
namespace BattleLog
{

/// The line of an action, and one for each of its effects. Throws for a technique that the game data lacks.
std::string DescribeAction(const Data::BattleRecord& record, const std::string& attacker, const std::string& defender);

std::string GetResultTitle(const Data::BattleResponseModel& battle, bool timedOut);

/// What the result dialog shows. `status` holds the yield of an attack on the world boss.
std::string GetRewardsMessage(const Data::BattleResponseModel& battle,
                              const Data::WorldBossStatusResponseModel& status);

}

}
