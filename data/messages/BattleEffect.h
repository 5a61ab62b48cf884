#pragma once

namespace Vantrel::Data
{

/// What lasts for some rounds of a battle, by the id of the technique that causes it.
enum class BattleEffect
{
    None,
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

}
