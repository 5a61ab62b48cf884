/*
 * Derives the costs of the next level and of the furnace's next level once the base class has
 * rebuilt the buffs; the sweeping yields are computed on each call.
 */
#include "data/player/practice/LianQi.h"

#include <cmath>

namespace Vantrel::Data
{

void LianQi::Restore()
{
    BaseFeature::Restore();

    // The first sixty levels cost insight points alone.
    NeedDaoYin = 0;
    NeedQianNeng = 0;
    if (const double beyond = Level - 60.0; beyond > 0)
    {
        // At level 61, beyond is 1 and the power is 128, so the cost is 2 * (128 + 61) = 378.
        NeedDaoYin = Saturate<int>(Multiply(2, Saturate<int>(std::pow(4 * beyond, 3.5) + Level)));
        NeedQianNeng = Multiply(1200, Saturate<std::int64_t>(std::pow(2 * beyond, 4.8) + Level));
    }
    NeedDunWuDian = Saturate<int>(Multiply(15, Level) + 60);

    LuDingNeedQiangHuaShi = Saturate<std::int64_t>(std::pow(LuDingLevel + 1.0, 3.7) * 60);
    LuDingNeedQiLing = Saturate<std::int64_t>(std::pow(LuDingLevel + 1.0, 3.4) * 30);
}

std::int64_t LianQi::GetQiangHuaShiCount(int id) const
{
    // Location 4 with a beaten level of 5 yields 4 * 5 * 3 = 60.
    return Multiply(id, Extensions::GetValue(QiDaoItems, id), 3);
}

std::int64_t LianQi::GetQiLingCount(int id) const
{
    return Multiply(id, Extensions::GetValue(QiDaoItems, id), 2);
}

}
