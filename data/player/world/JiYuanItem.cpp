/*
 * Decides which resources a fortune offers and the base amount of each. The offer follows the
 * item's own stage, while most amounts grow with the location and level that the caller passes.
 */
#include "data/player/world/JiYuanItem.h"

#include "data/core/Arithmetic.h"

namespace Vantrel::Data
{

std::vector<ResourceType> JiYuanItem::GetRewardTypes() const
{
    using enum ResourceType;
    static const std::vector<std::vector<ResourceType>> ByLevel = {
        {Exp, DaoHang},
        {Exp, QianNeng},
        {Exp, QiLing},
        {DunWuDian, DaoXin, DaoYin},
        {DunWuDian, XianYuan, QiangHuaShi},
        {DunWuDian, DaoXin, XianYuan},
        {Exp, DunWuDian, DaoXin, DaoHang},
        {Exp, DunWuDian, XianYuan, QiangHuaShi},
        {Exp, DunWuDian, DaoXin, XianYuan},
    };
    // Stage 1 reads the first row and stage 9 the last; other stages give an empty list.
    return Level >= 1 && Level <= std::ssize(ByLevel) ? ByLevel[Level - 1] : std::vector<ResourceType>();
}

int JiYuanItem::GetRewardBaseValue(ResourceType resourceType, int locationId, int level) const
{
    switch (resourceType)
    {
    case ResourceType::Exp:
    case ResourceType::DunWuDian:
        return Add(locationId, level);
    case ResourceType::DaoXin:
    case ResourceType::XianYuan:
    case ResourceType::DaoYin:
        // This follows the item's own stage: 1 to 3 give 1, 4 to 6 give 2, 7 to 9 give 3.
        return Subtract(Level, 1) / 3 + 1;
    case ResourceType::DaoHang:
        // Both divisions drop their remainder first, so level 5 in location 3 gives (1 + 1) * 5475
        // = 10950.
        return Saturate<int>(Multiply(level / 3 + locationId / 2, 5475));
    case ResourceType::ShiDaoJiFen:
        return Add(Add(locationId, level), 3) / 3;
    case ResourceType::QianNeng:
        return Saturate<int>(Multiply(200, locationId) + Multiply(100, level));
    case ResourceType::QiLing:
    case ResourceType::QiangHuaShi:
        return Saturate<int>(Multiply(100, locationId) + Multiply(50, level));
    case ResourceType::ChuDao:
    case ResourceType::JieYuan:
        // Locations 1 to 4 give 1, and 5 to 8 give 2.
        return Subtract(locationId, 1) / 4 + 1;
    default:
        return 0;
    }
}

}
