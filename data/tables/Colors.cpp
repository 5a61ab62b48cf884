/*
 * Copies the front of the loaded colour table into global strings, so `GameData::Load` has to run
 * first.
 */
#include "data/tables/Colors.h"

#include "data/core/Lookup.h"
#include "data/tables/GameData.h"

namespace Vantrel::Data::Colors
{

std::string White;
std::string Green;
std::string Blue;
std::string Purple;
std::string Orange;
std::string Red;
std::string Gold;

void Load()
{
    int index = 0;
    // The list's order is the table's order: `White` takes index 0 and `Gold` index 6.
    for (std::string* color : {&White, &Green, &Blue, &Purple, &Orange, &Red, &Gold})
        *color = GetAt(GameData::Instance.Colors, index++);
}

}
