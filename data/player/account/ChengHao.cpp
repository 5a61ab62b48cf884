/*
 * Computes the active title's experience factor and looks up title pairs. The lookups return
 * pointers into `ChengHaos`, which adding or removing titles can invalidate.
 */
#include "data/player/account/ChengHao.h"

#include "data/core/Lookup.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <algorithm>
#include <cmath>

namespace Vantrel::Data
{

namespace
{

std::vector<int>* FindLast(std::vector<std::vector<int>>& titles, auto&& matches)
{
    // Searches from the back so that the last match wins. The size check protects the index access
    // in `matches`.
    const auto found = std::find_if(titles.rbegin(), titles.rend(),
                                    [&](const auto& title) { return title.size() >= 2 && matches(title); });
    return found == titles.rend() ? nullptr : &*found;
}

}

void ChengHao::Restore()
{
    Buff = 1;
    if (const auto* row = ActiveId == 0 ? nullptr : FindById(GameData::Instance.ChengHaos, ActiveId))
    {
        Buff = row->Buff / 100 + 1;
        // A table buff of 20 gives 1.2. With colour id 5 and 10 upgrades, (5 - 3)^2 / 100 * 10 /
        // 100 adds 0.004.
        if (ActiveId >= FirstUpgradableId && row->ColorId > UpgradeIndex)
            if (const auto* title = GetChengHaoById(ActiveId); title && title->front() > 0)
                Buff += std::pow(row->ColorId - UpgradeIndex, 2) / 100 * title->front() / 100;
    }
    BuffString = Number((Buff - 1) * 100).ToUnitString(Colors::Green, "%", 2);
}

std::vector<int>* ChengHao::GetChengHaoById(int id)
{
    return FindLast(ChengHaos, [&](const auto& title) { return title[1] == id; });
}

std::vector<int>* ChengHao::GetChengHaoById(int id, int location)
{
    return FindLast(ChengHaos, [&](const auto& title) { return title[1] == id && title[0] == location; });
}

}
