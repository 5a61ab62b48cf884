/*
 * Turns the server's text about the two sides of a battle into fighters with a name, a line of
 * marks and hit points, then replays the blows on them. ReadPlayer and ReadOpponent split an
 * entry, check it and go through MakeFighter. Strike afterwards changes the hit points of both
 * sides record by record, and GetCurrentHPInfo shows them. Malformed entries throw instead of
 * giving a half-filled fighter.
 */
#include "ui/battle/BattleFighter.h"

#include "data/messages/BattleEffect.h"
#include "ui/framework/TierNames.h"

#include <algorithm>
#include <charconv>

namespace Vantrel::Client::UI
{

namespace
{

using Entry = std::vector<std::string>;

// Places in an entry split at its colons, so the order is that of the message. Those up to
// DaoYuanField are required; the last two are read only for some battles and need a check of the
// size first.
enum Field : std::size_t
{
    NameField = 1,
    HPField,
    RaceField,
    XiangXingField,
    DaoYuanField,
    LevelField,
    TierField,
};

Entry ReadEntry(const BattleResponseModel& battle, int side)
{
    Entry entry = Split(GetAt(battle.Members, side), ":");
    // DaoYuanField is 5, so an entry needs at least six parts. Later reads of the required fields
    // rely on this.
    if (entry.size() <= DaoYuanField)
        throw Error(fmt::format("Fighter {} has only {} fields", side, entry.size()));
    return entry;
}

// Does not check the place itself: the caller has to know that the entry is long enough.
int ReadInt(const Entry& entry, std::size_t field)
{
    const std::optional<int> number = ParseInt(entry[field]);
    if (!number)
        throw Error(fmt::format("A fighter's field {} is no whole number", field));
    return *number;
}

double ReadHP(const Entry& entry)
{
    const std::string text = Trim(entry[HPField]);
    double points = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), points);
    // The whole text has to be used up, so "12a" fails. The last test is needed because from_chars
    // also accepts "inf" and "nan".
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(points))
        throw Error("A fighter's hit points are no number");
    return points;
}

std::string GetBuffEffect(int xiangXingType, int daoYuanType)
{
    constexpr std::array elements{"金", "木", "水", "火", "土"};
    constexpr std::array origins{"【无】", "【止】", "【境】"};
    std::vector<std::string> marks;
    // The two numberings differ: elements count from 1, with 0 or less for none, while origins
    // count from 0, with a negative number for none. Types 1 and 0 give 金 and 【无】. A type past the
    // end of its table still adds a mark, with empty text.
    if (xiangXingType > 0)
        marks.push_back(Helper::GetColoredText(xiangXingType <= std::ssize(elements) ? elements[xiangXingType - 1] : "",
                                               Constant::GetXiangXingColor(XiangXingType{xiangXingType})));
    if (daoYuanType >= 0)
        marks.push_back(
            Helper::GetColoredText(daoYuanType < std::ssize(origins) ? origins[daoYuanType] : "", Colors::Blue));
    return Join(marks, Helper::DotSplitter);
}

std::string GetJinDiGuardName(int level, const std::string& name)
{
    // The largest step is tested first, since a multiple of 100 is also one of 50, 10 and 5. Level
    // 150 becomes 【王者】, 20 【精英】, 15 【使者】 and 7 the plain 【守卫】.
    if (level % 100 == 0)
        return Helper::GetColoredText(name + "【寂灭】", Colors::Red);
    if (level % 50 == 0)
        return Helper::GetColoredText(name + "【王者】", Colors::Orange);
    if (level % 10 == 0)
        return Helper::GetColoredText(name + "【精英】", Colors::Blue);
    if (level % 5 == 0)
        return Helper::GetColoredText(name + "【使者】", Colors::Green);
    return name + "【守卫】";
}

std::string GetQiLingGuardName(int level)
{
    // The hundreds of the level choose the location and the tens go into the stage. The last digit
    // has no effect, so 230 to 239 share one name.
    const LocationData& location = GetAt(GameData::Instance.Locations, level / 100);
    const int stage = Helper::GetSubLevel(level / 10, 10);
    // The colour index stays at 1 up to stage 3 and then rises with the stage: stage 5 gives 3.
    return TierNames::GetTier(location, "器灵") +
           Helper::GetColoredText("【" + BaseUI::GetLevelName(stage, LevelType::Jie) + "】", stage < 3 ? 1 : stage - 2);
}

std::string GetOpponentName(BattleResultType type, const Entry& entry)
{
    // An unknown race is no error here; the name just goes without its prefix.
    const ZhongZuData* race = FindById(GameData::Instance.ZhongZus, ReadInt(entry, RaceField));
    std::string name = (race ? race->Name + Helper::DotSplitter : "") + entry[NameField];
    // If the extra field is absent, the name falls through to the plain form at the end.
    if (type == BattleResultType::WorldBoss && entry.size() > TierField)
    {
        const int tier = ReadInt(entry, TierField);
        return Helper::GetColoredText(name + Helper::DotSplitter + BaseUI::GetLevelName(tier, LevelType::Jie), tier);
    }
    if (type == BattleResultType::TiaoZhanQiLing && entry.size() > LevelField)
        return GetQiLingGuardName(ReadInt(entry, LevelField));
    if (type == BattleResultType::TiaoZhanJinDi && entry.size() > LevelField)
        return GetJinDiGuardName(ReadInt(entry, LevelField), name);
    return name;
}

BattleFighter MakeFighter(std::string name, const Entry& entry)
{
    const double points = ReadHP(entry);
    // The entry has a single figure for hit points, so a fighter starts at full health.
    return {.Name = std::move(name),
            .Effect = GetBuffEffect(ReadInt(entry, XiangXingField), ReadInt(entry, DaoYuanField)),
            .MaxHP = points,
            .CurrentHP = points};
}

}

BattleFighter BattleFighter::ReadPlayer(const BattleResponseModel& battle, const Player& player)
{
    const int raceId = player.ZhongZu.Id;
    // The name and race come from the player's own data, not from the entry, which supplies the
    // marks and hit points. An id of 0 or less means no race.
    const std::string race = raceId > 0 ? GetById(GameData::Instance.ZhongZus, raceId).Name + Helper::DotSplitter : "";
    return MakeFighter(race + player.Name, ReadEntry(battle, 0));
}

BattleFighter BattleFighter::ReadOpponent(const BattleResponseModel& battle)
{
    const Entry entry = ReadEntry(battle, 1);
    return MakeFighter(GetOpponentName(battle.BattleType, entry), entry);
}

// This fighter is the attacker. The record's damage falls on the defender, while the effects
// counted here change the attacker's own hit points; other effects are passed over.
void BattleFighter::Strike(BattleFighter& defender, const BattleRecord& record)
{
    double loss = 0;
    double heal = 0;
    for (const BuffItemRecord& item : record.BuffItems)
    {
        const BattleEffect effect{item.DaoFaId};
        if (effect == BattleEffect::Drain || effect == BattleEffect::Reflect)
            loss += item.DaoFaDamage;
        else if (effect == BattleEffect::Heal)
            heal += item.DaoFaDamage;
    }
    defender.CurrentHP = std::max(0.0, defender.CurrentHP - record.Damage);
    // Loss and heal are added up before the limits apply: 10 points with a loss of 30 and a heal
    // of 25 leave 5, where stopping at 0 in between would leave 25. The result stays between 0 and
    // the maximum.
    CurrentHP = std::max(0.0, std::min(CurrentHP - loss + heal, MaxHP));
}

std::string BattleFighter::GetCurrentHPInfo() const
{
    // Rounding down keeps 100% for full health: 999 of 1000 shows 99%. A maximum of 0 shows 0% and
    // avoids the division.
    const int percent = MaxHP > 0 ? Saturate<int>(std::floor(CurrentHP * 100 / MaxHP)) : 0;
    return fmt::format("【{}%】{}/{}", percent, Helper::GetDoubleUnitString(CurrentHP),
                       Helper::GetDoubleUnitString(MaxHP));
}

}
