#pragma once

#include "data/messages/Responses.h"

/// The words in which a battle is told.
namespace Vantrel::Client::UI::BattleLog
{

/// The line of an action, and one for each of its effects. Throws for a technique that the game data lacks.
std::string DescribeAction(const Data::BattleRecord& record, const std::string& attacker, const std::string& defender);

std::string GetResultTitle(const Data::BattleResponseModel& battle, bool timedOut);

/// What the result dialog shows. `status` holds the yield of an attack on the world boss.
std::string GetRewardsMessage(const Data::BattleResponseModel& battle,
                              const Data::WorldBossStatusResponseModel& status);

}
