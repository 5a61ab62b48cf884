#pragma once

/// The shop's prices in merit (GongDe).
namespace Vantrel::Data::ShopConsts::GongDe
{

inline constexpr int ChangeNameCost = 200;
inline constexpr int ChangeZhongZuCost = 200;

}
