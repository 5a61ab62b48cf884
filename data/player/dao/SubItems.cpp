/*
 * Builds display text from the sub-item names of the great daos, either as a wrapped list or as a
 * shortened single name.
 */
#include "data/player/dao/SubItems.h"

#include "data/core/Lookup.h"
#include "data/core/Text.h"
#include "data/tables/GameData.h"

#include <algorithm>

namespace Vantrel::Data
{

std::string JoinSubItems(const std::vector<std::string>& names, int count, int perLine, int lines)
{
    // The smallest of the three bounds keeps the index inside the names. A count of zero or less
    // gives an empty text.
    const int shown = std::min({count, perLine * lines, static_cast<int>(names.size())});
    std::string text;
    for (int index = 0; index < shown; ++index)
    {
        // Separators go before a name, so none trails. With three per line, index 3 starts the
        // second line.
        if (index > 0)
            text += index % perLine == 0 ? Helper::NewLine : Helper::DotSplitter;
        text += names[index];
    }
    return text;
}

std::string GetDaDaoStem(int locationId, std::int64_t position)
{
    const auto& name = GetAt(GetById(GameData::Instance.DaoXins, locationId).SubItems, position);
    return WithoutLastCharacter(WithoutLastCharacter(name));
}

}
