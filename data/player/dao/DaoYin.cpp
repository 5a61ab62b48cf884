#include "data/player/dao/DaoYin.h"

#include "data/core/Arithmetic.h"

namespace Vantrel::Data
{

namespace
{

constexpr int QianNengNeedCostSecond = 5;
constexpr int NeedDaoYin = 40;
constexpr int QianNengPoints = 60;

}

void DaoYin::Restore()
{
    Total = Add(TotalDaoYin, BuffCount);
}

int DaoYin::GetQianNengCostSecond(int locationId)
{
    return Saturate<int>(Multiply(2, locationId) - QianNengNeedCostSecond);
}

int DaoYin::GetNeedDaoYin(int locationId)
{
    return Saturate<int>(NeedDaoYin + Multiply(20, Subtract(locationId, 6)));
}

int DaoYin::GetQianNengPoints(int locationId)
{
    const int beyond = Subtract(locationId, 6);
    return Saturate<int>(Add(QianNengPoints, Multiply(20, beyond, beyond)));
}

}
