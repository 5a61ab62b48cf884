/*
 * Turns the highest reincarnation passed into an experience factor and its text.
 */
#include "data/player/growth/LunHui.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <algorithm>

namespace Vantrel::Data
{

void LunHui::Restore()
{
    // The maximum of an empty list is undefined, and returning here keeps the buff as it was, 1 by
    // default.
    if (LunHuis.empty())
        return;
    const auto& row = GetAt(GameData::Instance.LunHuis, Subtract(std::ranges::max(LunHuis), 1));
    // Turns a percentage into a factor: 50 becomes 1.5.
    Buff = (row.Buff + 100) / 100;
    BuffString = Number(row.Buff).ToUnitString(Colors::Green, "%", 2);
}

}
