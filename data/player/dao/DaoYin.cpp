/*
 * Adds up the dao sounds and gives the duration, need and yield of gaining potential by location.
 */
#include "data/player/dao/DaoYin.h"

#include "data/core/Arithmetic.h"

namespace Vantrel::Data
{

namespace
{

constexpr int qianNengNeedCostSecond = 5;
constexpr int needDaoYin = 40;
constexpr int qianNengPoints = 60;

}

void DaoYin::Restore()
{
    Total = Add(TotalDaoYin, BuffCount);
}

int DaoYin::GetQianNengCostSecond(int locationId)
{
    // Location 6 takes 2 * 6 - 5 = 7 seconds.
    return Saturate<int>(Multiply(2, locationId) - qianNengNeedCostSecond);
}

int DaoYin::GetNeedDaoYin(int locationId)
{
    // Grows linearly from location 6: location 8 needs 40 + 20 * 2 = 80.
    return Saturate<int>(needDaoYin + Multiply(20, Subtract(locationId, 6)));
}

int DaoYin::GetQianNengPoints(int locationId)
{
    const int beyond = Subtract(locationId, 6);
    // Grows with the square of the distance from location 6, so location 8 yields 60 + 20 * 2 * 2
    // = 140.
    return Saturate<int>(Add(qianNengPoints, Multiply(20, beyond, beyond)));
}

}
