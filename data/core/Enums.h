#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Vantrel::Data
{

/// The sixteen practice features, and the two other sources of buffs.
enum class FeatureType
{
    LianDan = 1, ///< alchemy
    LianQi = 2,  ///< refining
    ZiZhi = 3,   ///< aptitude
    Body = 4,
    Soul = 5,
    GongFa = 6,      ///< techniques
    BenMing = 7,     ///< natal treasures
    ZhenFa = 8,      ///< formations
    FuZhou = 9,      ///< talismans
    KuiLei = 10,     ///< puppets
    ChongWu = 11,    ///< pets
    LiLian = 12,     ///< adventures
    ZongMen = 13,    ///< sect
    DaoTu = 14,      ///< disciples
    DaoLv = 15,      ///< dao companions
    ZhuanSheng = 16, ///< rebirth
    LunHui = 19,     ///< reincarnation
    MingGe = 20,     ///< fate grids
};

/// `Exp` and `Time` buffs are factors that multiply; the others are amounts that add.
enum class BuffType
{
    Exp = 1,
    DaoXin = 2,   ///< dao heart
    XianYuan = 3, ///< immortal fate
    Time = 4,
    WuXing = 5, ///< comprehension
    DaoYin = 6, ///< dao sound
};

/// What the server grants as a reward.
enum class ResourceType
{
    Exp = 1,
    DaoXin = 2,       ///< dao heart
    XianYuan = 3,     ///< immortal fate
    DaoHang = 4,      ///< years of cultivation
    ShiDaoJiFen = 5,  ///< trial points
    DunWuDian = 6,    ///< insight points
    DaoYin = 7,       ///< dao sound
    QianNeng = 8,     ///< potential
    QiLing = 9,       ///< artifact spirit
    QiangHuaShi = 10, ///< strengthening stones
    ChuDao = 11,      ///< primal dao
    JieYuan = 12,     ///< realm source
    GongDe = 13,      ///< merit
};

/// The member's name; the number for a value that has none.
std::string ToString(FeatureType type);
std::string ToString(BuffType type);
std::string ToString(ResourceType type);

/// Reads a member's name, case as written, or any number.
std::optional<ResourceType> ParseResourceType(std::string_view text);

}
