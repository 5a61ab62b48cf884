#pragma once

#include "data/messages/Responses.h"

namespace Vantrel::Data
{
struct Player;
}

namespace Vantrel::Client::UI
{

/// One side of a replayed battle. The server describes each in an entry of the battle's `Members`:
/// "id:name:hit points:race:affinity:dao origin", which for a guard or a boss goes on with ":level:tier".
struct BattleFighter
{
    std::string Name;
    /// The marks of the affinity and the dao origin.
    std::string Effect;
    double MaxHP = 0;
    double CurrentHP = 0;

    // Both throw for an entry that is missing or malformed.
    static BattleFighter ReadPlayer(const Data::BattleResponseModel& battle, const Data::Player& player);
    static BattleFighter ReadOpponent(const Data::BattleResponseModel& battle);

    /// Takes the action's damage from the defender, and applies its effects to this fighter.
    void Strike(BattleFighter& defender, const Data::BattleRecord& record);

    /// The share of the hit points that is left; none without a maximum.
    double GetShare() const { return MaxHP > 0 ? CurrentHP / MaxHP : 0; }

    /// Such as "【50%】1.2万/2.4万".
    std::string GetCurrentHPInfo() const;
};

}
