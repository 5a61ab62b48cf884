/*
 * Splits raw units into whole years and the whole days of the remainder, dropping what is less
 * than a day.
 */
#include "data/player/dao/DaoHang.h"

namespace Vantrel::Data
{

DaoHangValue DaoHang::GetDaoHangValue(std::int64_t value)
{
    // Although the class has a string member of this name, lookup before `::` ignores variables
    // and finds the type.
    return {value / DaoHangValue::UnitsPerYear,
            static_cast<int>(value % DaoHangValue::UnitsPerYear / DaoHangValue::UnitsPerDay)};
}

}
