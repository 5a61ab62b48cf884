/*
 * Decodes a fruit's kind into its dao source, location and position, then builds its coloured
 * names from the tables.
 */
#include "data/player/dao/DaoGuoItem.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/player/dao/SubItems.h"
#include "data/tables/GameData.h"

#include <array>

namespace Vantrel::Data
{

void DaoGuoItem::Restore()
{
    constexpr int KindsPerLocation = 9;
    // Each source restrains the next, and the last the first.
    static constexpr std::array Sources{"无之道", "止之道", "境之道"};

    // Made to count from 0 for the arithmetic below. Type 14 becomes 13, which gives source 1,
    // location 2 and position 4.
    const int kind = Subtract(Type, 1);
    DaoYuanType = kind % DaoYuanCount;
    LocationId = kind / KindsPerLocation + 1;

    // Needs the location derived above, as the name comes from that location's great daos.
    const std::string name = GetDaDaoStem(LocationId, kind % KindsPerLocation);
    const int colorId = GetById(GameData::Instance.DaoGuos, Quality).ColorId;
    SimpleName = Helper::GetColoredText(name, colorId);
    FullName = Helper::GetColoredText(name + "之道果·" + Helper::GetLevelNumber(Quality) + "阶", colorId);
    DaoYuan = GetAt(Sources, DaoYuanType);
    RestrainedDaoYuan = GetAt(Sources, (DaoYuanType + 1) % DaoYuanCount);
}

}
