/*
 * Settles a fight by one comparison of hit points and then tells it as a fixed script. Fight
 * compares the player's boosted hit points with what is usual at the foe's level, varied by
 * chance, and so knows the winner before the first blow. Perform then turns each scripted action
 * into a record and updates the two fighters, so the actions must run in order. DeclineBattle
 * sends a battle without records whose type is the reason.
 */
#include "tools/devserver/game/rules/Battle.h"

#include "data/messages/BattleEffect.h"

#include <fmt/core.h>

#include <cmath>

namespace Vantrel::DevServer
{

namespace
{

using enum BattleEffect;

// Roles in the script, given to the player and the foe once the result is known.
enum class Side
{
    Winner,
    Loser,
};

struct Action
{
    Side Attacker;
    DamageType Type;
    /// The damage, in hundredths of the defender's full hit points.
    int Percent = 0;
    /// A technique action without one uses a damaging technique. A hindrance of no rounds has failed.
    BattleEffect Cast = None;
    int Rounds = 0;
    std::array<BattleEffect, 2> Effects{};
};

/// Whatever the dice say, neither side falls before the last action.
constexpr Action Script[] = {
    {.Attacker = Side::Winner, .Type = DamageType::Normal, .Percent = 12, .Effects = {Fortune}},
    {.Attacker = Side::Loser, .Type = DamageType::Crit, .Percent = 24, .Effects = {Resist}},
    {.Attacker = Side::Winner, .Type = DamageType::DaoFa, .Cast = Drain, .Rounds = 2},
    {.Attacker = Side::Loser, .Type = DamageType::DaoFa, .Cast = Stun, .Effects = {Drain}},
    {.Attacker = Side::Winner, .Type = DamageType::Dodge, .Effects = {WeakenAttack}},
    {.Attacker = Side::Loser, .Type = DamageType::DaoFa, .Cast = Reflect, .Rounds = 1, .Effects = {Drain}},
    {.Attacker = Side::Winner, .Type = DamageType::DaoFa, .Percent = 32, .Effects = {WeakenDefense, Reflect}},
    {.Attacker = Side::Loser, .Type = DamageType::Normal, .Percent = 14, .Effects = {Silence, Shield}},
    {.Attacker = Side::Winner, .Type = DamageType::Normal, .Percent = 14, .Effects = {Heal}},
    {.Attacker = Side::Loser, .Type = DamageType::None, .Effects = {Stun}},
    {.Attacker = Side::Winner, .Type = DamageType::Crit, .Percent = 100},
};

constexpr int EffectPercent = 5;

struct Fighter
{
    int Id = 0;
    double MaxHP = 0;
    // Starts at MaxHP when left out, so MaxHP has to stay declared first.
    double HP = MaxHP;
};

/// What the dao path that is usual at the level gives, as it does to a player.
double GetUsualHP(int level)
{
    return 12.6 * static_cast<double>(Helper::GetBaseDaoHang(level, true) + 1);
}

BattleRecord Perform(Random& random, const Action& action, Fighter& attacker, Fighter& defender, int tier)
{
    // The factor varies the damage from 80 to 120 percent. Before the last action the loser has
    // taken 58 percent nominally and lost 10 more to its own drains, which leaves about 20 to 44
    // percent. The final blow is worth at least 80, so it kills.
    const double damage = defender.MaxHP * action.Percent / 100 * (0.8 + 0.4 * random.Fraction());
    BattleRecord record{.AttackerId = attacker.Id,
                        .DefenderId = defender.Id,
                        .Damage = std::min(std::floor(damage), defender.HP),
                        .DamageType = action.Type};
    defender.HP -= record.Damage;
    record.Killed = defender.HP <= 0;

    if (action.Type == DamageType::DaoFa)
    {
        const auto isDamaging = [](const DaoFaData& row) { return DaoFaType{row.Type} == DaoFaType::ShangHai; };
        record.DaoFaId = action.Cast != None ? static_cast<int>(action.Cast)
                                             : GetIf(Tables.DaoFas, isDamaging, "damaging technique").Id;
        record.DaoFaRound = action.Rounds;
        record.DaoFaBigLevel = tier;
    }
    for (const BattleEffect effect : action.Effects)
    {
        if (effect == None)
            continue;
        // Each effect is sized by the attacker's own full hit points, 50 for 1000, but only Drain,
        // Reflect and Heal change its hit points.
        const double amount = std::floor(attacker.MaxHP * EffectPercent / 100);
        record.BuffItems.push_back(
            {.DaoFaId = static_cast<int>(effect), .DaoFaRound = 1, .DaoFaBigLevel = tier, .DaoFaDamage = amount});
        if (effect == Drain || effect == Reflect)
            attacker.HP -= amount;
        else if (effect == Heal)
            attacker.HP += amount;
    }
    return record;
}

}

BattleResponseModel Fight(Turn& turn, BattleResultType type, const Foe& foe)
{
    Player& player = *turn.Account.Player;
    player.RestoreAttributes();
    const double ownHP = player.MaxHP * (100.0 + player.ShiDao.BuffPercent) / 100;
    // Above 1 the foe is the stronger. A usual 5000 with a factor of 1.2 against the player's 4000
    // gives 1.5: the player loses, and the foe is shown with 1.25 times the player's hit points.
    const double odds = GetUsualHP(foe.Level) * (0.8 + 0.4 * turn.Random.Fraction()) / ownHP;

    // Every fight is shown as a close one, in figures large enough to be whole.
    Fighter own{.Id = 0, .MaxHP = std::floor(std::max(ownHP, 100.0))};
    Fighter other{.Id = 1, .MaxHP = std::floor(own.MaxHP * std::clamp(odds, 0.8, 1.25))};

    BattleResponseModel battle(foe.Name);
    battle.BattleType = type;
    battle.IsScuessful = odds <= 1;
    // The foe's entry ends with two fields more. A Foe has no values for the fifth and sixth
    // fields, so its level supplies them: level 37 gives 3 for the fifth.
    battle.Members = {
        fmt::format("{}:{}:{:.0f}:{}:{}:{}", own.Id, player.Name, own.MaxHP, player.ZhongZu.Id,
                    static_cast<int>(player.XiangXing.ActiveXiangXingType), player.DaoGuo.ActiveDaoYuanType),
        fmt::format("{}:{}:{:.0f}:{}:{}:{}:{}:{}", other.Id, foe.Name, other.MaxHP, foe.ZhongZuId, foe.Level % 5 + 1,
                    foe.Level % DaoGuoItem::DaoYuanCount, foe.Grade, foe.Stage),
    };
    // Level 650 gives tier 3; levels below 400 give 1, and those from 1800 on give 9.
    const int tier = std::clamp(foe.Level / 200, 1, 9);
    for (const Action& action : Script)
    {
        const bool isOwn = (action.Attacker == Side::Winner) == battle.IsScuessful;
        battle.Records.push_back(Perform(turn.Random, action, isOwn ? own : other, isOwn ? other : own, tier));
    }
    return battle;
}

void DeclineBattle(Turn& turn, BattleResultType reason)
{
    BattleResponseModel battle;
    battle.BattleType = reason;
    turn.Send(battle);
}

}
