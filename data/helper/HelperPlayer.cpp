/*
 * Answers questions that need a player's own state: how far a gain of dao comprehension is scaled,
 * and which feature object belongs to a type. Both `GetBaseFeature` overloads share one template,
 * so changes made through the mutable one reach the player.
 */
#include "data/helper/Helper.h"
#include "data/player/Player.h"

#include <algorithm>

namespace Vantrel::Data::Helper
{

namespace
{

// `auto&` carries the constness of the player through to the result. The local `features` holds
// pointers, so the reference returned outlives it; the first feature is the fallback.
auto& SelectFeature(auto& player, FeatureType featureType)
{
    const auto features = player.GetFeatures();
    const auto found = std::ranges::find(features, featureType, &BaseFeature::FeatureType);
    return found == features.end() ? *features.front() : **found;
}

}

std::int64_t CalcaulateDaoHangByLevel(std::int64_t daoHangValue, const Player& player)
{
    const auto own = static_cast<double>(player.DaoHang.Count);
    const auto base = static_cast<double>(GetBaseDaoHang(player.GetLevelOrLunHuiLevel(), false));
    // With a base of 100, owning 120 gives 0.8 and owning 80 gives 1.25. Owning 0 makes the
    // quotient infinite, which the cap turns into 2.
    const double factor = own >= base ? std::max(0.5, 1 - (own - base) / base) : std::min(2.0, base / own);
    return Saturate<std::int64_t>(factor * static_cast<double>(daoHangValue));
}

BaseFeature& GetBaseFeature(Player& player, FeatureType featureType)
{
    return SelectFeature(player, featureType);
}

const BaseFeature& GetBaseFeature(const Player& player, FeatureType featureType)
{
    return SelectFeature(player, featureType);
}

}
