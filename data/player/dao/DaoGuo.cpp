/*
 * Derives the totals, names, buff and display texts of the dao fruits, thoughts and spirits from
 * what the player holds. Restore treats the fruits first, then counts and groups the thoughts and
 * rebuilds the spirit lines. For the fruits it restores every one, gathers the active ones in list
 * order and hands them to helpers that find the leading fruit, the buff and the summary. Those
 * helpers borrow plain pointers, which the shared pointers in the list keep alive.
 */
#include "data/player/dao/DaoGuo.h"

#include "data/core/Text.h"
#include "data/helper/Helper.h"
#include "data/player/Stacks.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>

namespace Vantrel::Data
{

namespace
{

constexpr char NoActiveFruit[] = "暂无激活道果";
constexpr int MaxQuality = 9;

/// The best fruit of the location that was met last.
const DaoGuoItem* FindLeadingFruit(const std::vector<const DaoGuoItem*>& active)
{
    OrderedMap<int, const DaoGuoItem*> bestByLocation;
    for (const DaoGuoItem* fruit : active)
    {
        if (fruit->LocationId < 1)
            continue;
        // A reference to the map's own entry, so that the assignment below updates the map.
        const DaoGuoItem*& best = bestByLocation[fruit->LocationId];
        // Quality decides first and level only breaks ties: quality 5 at level 1 beats quality 4
        // at level 9. Of full equals the earlier fruit stays.
        if (!best || std::pair(fruit->Quality, fruit->Level) > std::pair(best->Quality, best->Level))
            best = fruit;
    }
    return bestByLocation.empty() ? nullptr : std::prev(bestByLocation.end())->second;
}

// Only the largest group of one source counts. Groups of 4, 3 and 1 give the entry for four, 35.
// The source types must already be restored.
int GetDaoYuanBuff(const std::vector<const DaoGuoItem*>& active)
{
    static constexpr std::array BuffByCount{0, 0, 10, 20, 35, 50, 70, 90, 120, 150, 150, 150, 150};

    std::array<std::size_t, DaoGuoItem::DaoYuanCount> counts{};
    for (const DaoGuoItem* fruit : active)
        ++GetAt(counts, fruit->DaoYuanType);
    const std::size_t largest = std::ranges::max(counts);
    return largest < BuffByCount.size() ? BuffByCount[largest] : 0;
}

/// With five or more fruits held, the line breaks after half of their number.
std::string Summarise(const std::vector<const DaoGuoItem*>& active, std::size_t heldCount)
{
    std::string text;
    for (std::size_t index = 0; index < active.size(); ++index)
    {
        // The break depends on the fruits held, not on the active ones. With six held it comes
        // before the fourth active fruit, so three active ones stay on one line.
        if (index > 0)
            text += heldCount >= 5 && index == heldCount / 2 ? Helper::NewLine : "|";
        text += fmt::format("{}·{}", active[index]->SimpleName, active[index]->Level);
    }
    return text;
}

}

void DaoGuo::Restore()
{
    RestoreFruits();
    DaoNianCount = CountStacked(DaoNianItems);
    DaoNianLocations = GroupByLocation(DaoNianItems);

    // Cleared because the loop appends, and a second Restore would otherwise double the lines.
    DaoLingInfoItems.clear();
    // Counting through the qualities lists the spirits in numeric order and skips those that have
    // no entry.
    for (int quality = HuaLingLevel; quality <= MaxQuality; ++quality)
        if (const auto held = DaoLingItems.find(std::to_string(quality)); held != DaoLingItems.end())
            DaoLingInfoItems.push_back(
                Helper::GetColoredText(fmt::format("{}阶·{}", Helper::GetLevelNumber(quality), held->second),
                                       GetById(GameData::Instance.DaoGuos, quality).ColorId));
}

void DaoGuo::AddDaoNian(int locationId, int quality, int count)
{
    AddToStack(DaoNianItems, locationId, quality, count);
}

void DaoGuo::RestoreFruits()
{
    // These defaults are set before the early return below, so that no values linger once the last
    // active fruit is switched off.
    ActiveDaoYuanName = "暂无激活道源";
    ActiveDaoYuanType = -1;
    DaoYuanBuff = 0;
    DaoGuoSummary = NoActiveFruit;
    ActiveDaoGuoCount = 0;
    DaoGuoCount = static_cast<int>(Items.size());

    std::vector<const DaoGuoItem*> active;
    for (const auto& fruit : Items)
    {
        // Restoring comes before gathering, since the helpers read the derived source, location
        // and name.
        fruit->Restore();
        if (fruit->IsActive)
        {
            ++ActiveDaoGuoCount;
            active.push_back(fruit.get());
        }
    }
    if (active.empty())
        return;

    // The leading fruit is null when every active one has a location below 1. The source then
    // keeps its default, while the buff and summary are still filled.
    if (const DaoGuoItem* leading = FindLeadingFruit(active))
    {
        ActiveDaoYuanType = leading->DaoYuanType;
        ActiveDaoYuanName = leading->DaoYuan;
    }
    DaoYuanBuff = GetDaoYuanBuff(active);
    DaoGuoSummary = Summarise(active, Items.size());
}

}
