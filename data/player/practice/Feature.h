#pragma once

#include "data/player/practice/BaseFeature.h"

namespace Vantrel::Data
{

/// The practice feature of one type. `GongFa` and `LianQi` hold more than their items and have files of their own.
template <FeatureType Type>
struct Feature : BaseFeature
{
    Feature() : BaseFeature(Type) {}
};

using DanYao = Feature<FeatureType::LianDan>; ///< Elixirs.
using ZiZhi = Feature<FeatureType::ZiZhi>;    ///< Aptitude.
using Body = Feature<FeatureType::Body>;
using Soul = Feature<FeatureType::Soul>;
using ZhenFa = Feature<FeatureType::ZhenFa>;         ///< Formations.
using FuZhou = Feature<FeatureType::FuZhou>;         ///< Talismans.
using KuiLei = Feature<FeatureType::KuiLei>;         ///< Puppets.
using ChongWu = Feature<FeatureType::ChongWu>;       ///< Pets.
using LiLian = Feature<FeatureType::LiLian>;         ///< Trials of travel.
using ZongMen = Feature<FeatureType::ZongMen>;       ///< The sect.
using DaoTu = Feature<FeatureType::DaoTu>;           ///< Disciples.
using DaoLv = Feature<FeatureType::DaoLv>;           ///< The dao companion.
using ZhuanSheng = Feature<FeatureType::ZhuanSheng>; ///< Rebirth practice.

/// The natal treasure.
struct BenMing : Feature<FeatureType::BenMing>
{
    /// The level at which the fate grids open.
    static constexpr int MingGeActiveLevel = 601;
};

}
