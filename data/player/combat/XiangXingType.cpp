/*
 * Answers both relations between elements from small tables that share one bounds-checked lookup.
 */
#include "data/player/combat/XiangXingType.h"

#include <array>

namespace Vantrel::Data
{

namespace
{

using enum XiangXingType;

XiangXingType Related(XiangXingType type, const std::array<XiangXingType, 5>& relation)
{
    // Tables are ordered from Jin, so Shui (3) reads index 2. The range check keeps `None` and
    // stray cast ids from indexing outside the table.
    return type >= Jin && type <= Tu ? relation[static_cast<int>(type) - 1] : None;
}

}

XiangXingType GetRestrainedType(XiangXingType type)
{
    return Related(type, {Mu, Tu, Huo, Jin, Shui});
}

XiangXingType GetAssitType(XiangXingType type)
{
    return Related(type, {Shui, Huo, Mu, Tu, Jin});
}

}
