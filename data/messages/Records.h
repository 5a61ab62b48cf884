/*
 * Defines the plain structures that server messages nest or repeat in lists, and the wire layout
 * of each. A structure pairs numeric tags with a Fields function that hands each tag and its
 * member to a callable, so one listing can serve writing and reading alike. Tags count up from 1
 * and belong to their own structure, so the same number can recur in the message around it. Nested
 * fields have no length or end mark of their own, so both ends must agree on the exact set.
 */
#pragma once

#include "data/core/Enums.h"
#include "data/core/Number.h"
#include "data/messages/Encoding.h"
#include "data/player/TianDaoGift.h"

#include <cstdint>
#include <string>
#include <vector>

// The records nested in the server's messages.

namespace Vantrel::Data
{

/// How a `Number` travels: eleven decimals of its base survive, and nothing normalises it.
struct NumberRecord
{
    // Only these numbers travel. An entry put in the middle would renumber those after it and
    // break the agreement with the server, so new ones belong at the end.
    enum class Types : Tag
    {
        Base = 1,
        UnitId,
        Power,
    };

    // Written with Data:: because the member takes the type's own name, which would otherwise
    // change its meaning inside the class.
    Data::Number Number;

    static void Fields(auto& self, auto&& field)
    {
        // A base of 1.5 travels as 150000000000, and 1.234567890123 as 123456789012, losing its
        // last digit.
        field(Types::Base, self.Number.BaseValue, Encoding::Scaled{1e11});
        field(Types::UnitId, self.Number.UnitId);
        field(Types::Power, self.Number.Power);
    }
};

struct ResourceRecord
{
    enum class Types : Tag
    {
        Type = 1,
        Number,
    };

    // The braces start this at value 0, whether or not the enumeration names it.
    Data::ResourceType ResourceType{};
    Data::Number Number;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::Type, self.ResourceType);
        // Writes the varint 1 and then the three fields of a NumberRecord; the reader makes no use
        // of the 1.
        field(Types::Number, self.Number, Encoding::Marked{1});
    }
};

/// The age at which the player reached a level.
struct LogEventRecord
{
    enum class Types : Tag
    {
        Age = 1,
        Level,
    };

    double Age = 0;
    int Level = 0;

    static void Fields(auto& self, auto&& field)
    {
        // A factor of 1 keeps whole units only: 17.9 is sent as 17.
        field(Types::Age, self.Age, Encoding::Scaled{1});
        field(Types::Level, self.Level);
    }
};

struct RankingRecord
{
    enum class Types : Tag
    {
        Id = 1,
        Name,
        Level,
        Age,
        ChengHaoCount,
        ChengHaoId,
        DaoXin,
        XianYuan,
        DaoHang,
        ShiDaoJiFen,
        LunHui,
        ZhongZuId,
        JinDiLevel,
        ChuDao,
        IsZuZhang,
    };

    int Id = 0;
    std::string Name;
    int Level = 0;
    std::int64_t Age = 0;
    /// Titles held.
    int ChengHaoCount = 0;
    int ChengHaoId = 0;
    int DaoXin = 0;
    int XianYuan = 0;
    std::int64_t DaoHang = 0;
    int ShiDaoJiFen = 0;
    /// The reincarnation stages reached, as a JSON array of integers.
    std::string LunHui;
    /// The race.
    int ZhongZuId = 0;
    /// Forbidden-land layers cleared.
    int JinDiLevel = 0;
    int ChuDao = 0;
    /// Whether the player is a race's chief.
    int IsZuZhang = 0;

    // LunHui goes as plain text and is not parsed here. IsZuZhang is an int, but a bool would
    // travel in the same form, as a varint.
    static void Fields(auto& self, auto&& field)
    {
        field(Types::Id, self.Id);
        field(Types::Name, self.Name);
        field(Types::Level, self.Level);
        field(Types::Age, self.Age);
        field(Types::ChengHaoCount, self.ChengHaoCount);
        field(Types::ChengHaoId, self.ChengHaoId);
        field(Types::DaoXin, self.DaoXin);
        field(Types::XianYuan, self.XianYuan);
        field(Types::DaoHang, self.DaoHang);
        field(Types::ShiDaoJiFen, self.ShiDaoJiFen);
        field(Types::LunHui, self.LunHui);
        field(Types::ZhongZuId, self.ZhongZuId);
        field(Types::JinDiLevel, self.JinDiLevel);
        field(Types::ChuDao, self.ChuDao);
        field(Types::IsZuZhang, self.IsZuZhang);
    }
};

/// A gift from the server; its timestamp does not travel.
struct TianDaoGiftRecord
{
    enum class Types : Tag
    {
        Id = 1,
        Type,
        Message,
        Number,
        Title,
    };

    Data::TianDaoGift TianDaoGift;

    static void Fields(auto& self, auto&& field)
    {
        // Here the tags' names part from the members': Id is Ident, and Number is Count.
        field(Types::Id, self.TianDaoGift.Ident);
        field(Types::Type, self.TianDaoGift.ResourceType);
        field(Types::Message, self.TianDaoGift.Message);
        field(Types::Number, self.TianDaoGift.Count);
        field(Types::Title, self.TianDaoGift.Title);
    }
};

struct WorldBossLogRecord
{
    enum class Types : Tag
    {
        Years = 1,
        PlayerName,
        BossName,
        Stage,
    };

    int Years = 0;
    std::string PlayerName;
    std::string BossName;
    int Stage = 0;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::Years, self.Years);
        field(Types::PlayerName, self.PlayerName);
        field(Types::BossName, self.BossName);
        field(Types::Stage, self.Stage);
    }
};

/// A technique (DaoFa) that is in effect during a blow.
struct BuffItemRecord
{
    enum class Types : Tag
    {
        DaoFaId = 1,
        DaoFaRound,
        DaoFaBigLevel,
        DaoFaDamage,
    };

    int DaoFaId = 0;
    int DaoFaRound = 0;
    int DaoFaBigLevel = 0;
    double DaoFaDamage = 0;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::DaoFaId, self.DaoFaId);
        field(Types::DaoFaRound, self.DaoFaRound);
        field(Types::DaoFaBigLevel, self.DaoFaBigLevel);
        // Goes as the 8 bytes of the double, unscaled, so no digits are cut off as they are in the
        // scaled fields above.
        field(Types::DaoFaDamage, self.DaoFaDamage);
    }
};

// Sent as its number, from None as 0 to DaoFa as 4, so the order of the entries is part of the
// protocol.
enum class DamageType
{
    None,
    Dodge,
    Normal,
    Crit,
    DaoFa, ///< a technique
};

/// One blow of a battle.
struct BattleRecord
{
    enum class Types : Tag
    {
        AttackerId = 1,
        DefenderId,
        Damage,
        DamageType,
        Killed,
        DaoFaId,
        DaoFaRound,
        DaoFaBigLevel,
        BuffItems,
    };

    int AttackerId = 0;
    int DefenderId = 0;
    double Damage = 0;
    Data::DamageType DamageType = Data::DamageType::None;
    int Killed = 0;
    int DaoFaId = 0;
    int DaoFaRound = 0;
    int DaoFaBigLevel = 0;
    std::vector<BuffItemRecord> BuffItems;

    static void Fields(auto& self, auto&& field)
    {
        field(Types::AttackerId, self.AttackerId);
        field(Types::DefenderId, self.DefenderId);
        field(Types::Damage, self.Damage);
        field(Types::DamageType, self.DamageType);
        field(Types::Killed, self.Killed);
        field(Types::DaoFaId, self.DaoFaId);
        field(Types::DaoFaRound, self.DaoFaRound);
        field(Types::DaoFaBigLevel, self.DaoFaBigLevel);
        // The count comes first, then each item with its own tags from 1; an empty list still
        // sends a count of 0.
        field(Types::BuffItems, self.BuffItems);
    }
};

/// A past duel. The protocol defines it, but no message carries it.
struct BattleLogRecord
{
    enum class Types : Tag
    {
        Age = 1,
        Times,
        EnemeyLevel,
        EnemeyName,
        Rewards,
        RewardsType,
    };

    int Age = 0;
    int Times = 0;
    int EnemeyLevel = 0;
    std::string EnemeyName;
    // A plain 64-bit integer rather than a Number, next to the resource type that it goes with.
    std::int64_t Rewards = 0;
    ResourceType RewardsType{};

    static void Fields(auto& self, auto&& field)
    {
        field(Types::Age, self.Age);
        field(Types::Times, self.Times);
        field(Types::EnemeyLevel, self.EnemeyLevel);
        field(Types::EnemeyName, self.EnemeyName);
        field(Types::Rewards, self.Rewards);
        field(Types::RewardsType, self.RewardsType);
    }
};

}
