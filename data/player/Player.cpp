/*
 * Answers questions about the player from the level, the reincarnations and the rows of
 * `GameData`, which must be loaded first. Most unlocks go through `GetLevelOrLunHuiLevel`, which
 * feeds the location and the point totals, so that a reincarnation takes nothing away. The queries
 * compute afresh on each call and store nothing; `ApplyBuff` and `PresetProperties` change the
 * player.
 */
#include "data/player/Player.h"

#include "data/helper/Helper.h"
#include "data/tables/GameData.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Vantrel::Data
{

namespace
{

// Serves both the const and the mutable getter. The pointers lead into this very player and last
// only as long as it does.
template <typename Pointer>
std::array<Pointer, 16> ListFeatures(auto& player)
{
    return {&player.DanYao,  &player.Equipment, &player.ZiZhi,  &player.Body,      &player.Soul,    &player.GongFa,
            &player.BenMing, &player.ZhenFa,    &player.FuZhou, &player.KuiLei,    &player.ChongWu, &player.LiLian,
            &player.ZongMen, &player.DaoTu,     &player.DaoLv,  &player.ZhuanSheng};
}

// Location ids count from 1, list positions from 0.
const LocationData& GetLocation(int id)
{
    return GetAt(GameData::Instance.Locations, id - 1);
}

}

Player::Player(std::string name, int gender) : Name(std::move(name)), Gender(gender) {}

std::array<BaseFeature*, 16> Player::GetFeatures()
{
    return ListFeatures<BaseFeature*>(*this);
}

std::array<const BaseFeature*, 16> Player::GetFeatures() const
{
    return ListFeatures<const BaseFeature*>(*this);
}

int Player::GetLocationId() const
{
    return Helper::GetLocationId(Level);
}

const LocationData& Player::Location() const
{
    return GetLocation(GetLocationId());
}

bool Player::IsInLunHui() const
{
    // The check for an empty list must come first, because `GetLevelBeforeLunHui` takes the last
    // entry.
    return !LunHui.LunHuis.empty() && Level < GetLevelBeforeLunHui();
}

int Player::GetLevelBeforeLunHui() const
{
    const int lastId = GetAt(LunHui.LunHuis, std::ssize(LunHui.LunHuis) - 1);
    return GetById(GameData::Instance.LunHuis, lastId).RequiredLevel;
}

int Player::GetLevelOrLunHuiLevel() const
{
    // If the last reincarnation required level 500, a player at 120 counts as 500 and one at 620
    // as 620.
    return IsInLunHui() ? GetLevelBeforeLunHui() : Level;
}

int Player::GetLunHuiLocation() const
{
    return Helper::GetLocationId(GetLevelOrLunHuiLevel());
}

const LocationData& Player::LunHuiLocation() const
{
    return GetLocation(GetLunHuiLocation());
}

// The art's buff is a percentage that divides the time. A nominal 60000 with a buff of 200, a
// `JinDi` ratio of 1 and a `TimeBuff` of 1.5 gives 20000. `TimeBuff` is derived, so it has to be
// up to date.
std::int64_t Player::GetMillisecondsByTimeRatio(double milliseconds) const
{
    constexpr double TestGroupMilliseconds = 5000;
    const double nominal = IsTestGroup ? TestGroupMilliseconds : milliseconds;
    const double artRatio = static_cast<float>(GongFa.GetDaoShuBuff(GongFa::ShiJian)) / 100;
    return Saturate<std::int64_t>(nominal / artRatio * JinDi.GetTimeRatio() / TimeBuff);
}

bool Player::HasConsumableVip(std::int64_t now) const
{
    // `Restore` changes the object it is called on, so this const method works on a copy.
    auto period = ConsumableVip;
    period.Restore();
    return now < period.EndTimestamp;
}

int Player::GetAvilableTianFuDian() const
{
    // One point for each full ten levels past the start: 35 levels past it earn 3.
    const int earned = Subtract(GetLevelOrLunHuiLevel(), TianFu::ActivedLevel) / 10;
    return std::max(0, Subtract(earned, TianFu.UsedTianFuDian));
}

int Player::GetAvilableXiangXingDian() const
{
    // Four points at the starting level and four more per ten levels. At 25 levels past it that is
    // 12, and items at levels 3 and 1 leave 10.
    std::int64_t points = Multiply(Subtract(GetLevelOrLunHuiLevel(), XiangXing::ActivedLevel) / 10 + 1, 4);
    // The first level of each affinity is free.
    for (const auto& item : XiangXing.Items)
        points -= Subtract(item->Level, 1);
    return Saturate<int>(points);
}

void Player::ApplyBuff(std::shared_ptr<DaoFaItem> daoFaItem)
{
    const auto earlier = std::ranges::find(Buff, daoFaItem->Id, &DaoFaItem::Id);
    // Erasing before appending moves a renewed technique to the end instead of keeping its old
    // place.
    if (earlier != Buff.end())
        Buff.erase(earlier);
    Buff.push_back(std::move(daoFaItem));
}

void Player::PresetProperties()
{
    const GameData& data = GameData::Instance;
    // Only an empty list is filled, so a repeated call does not overwrite newer titles.
    if (ChengHao.ChengHaos.empty())
        ChengHao.ChengHaos = ChengHaos;

    // A heart counts as complete once its made items match the number of sub-items in its row.
    for (const auto& heart : DaoXin.DaoXinItems)
        if (heart->MadeItems == std::ssize(GetById(data.DaoXins, heart->Id).SubItems))
            FindOrAppend(DaoHang.Items, heart->Id);

    // A hundred levels make a location, so the division gives the first position. Were the active
    // level 300 and the location's id 5, positions 3 and 4 would add the grids of locations 4 and
    // 5.
    for (int index = BenMing::MingGeActiveLevel / 100; index < LunHuiLocation().Id; ++index)
        FindOrAppend(MingGe.Items, GetAt(data.Locations, index).Id);
}

}
