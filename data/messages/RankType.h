#pragma once

namespace Vantrel::Data
{

/// The list that a ranking request asks for in its `Id`.
enum class RankType
{
    Total,
    SameLevel,
    SameArea,
    DaoHang, ///< by dao path
    ShiDao,  ///< by trial points
    ZhongZu, ///< within the player's race
    JinDi,   ///< by forbidden-land layers
    ChuDao,  ///< by what the world boss has yielded
};

}
