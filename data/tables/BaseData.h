#pragma once

#include <string>

namespace Vantrel::Data
{

/// What every row of the game data has.
struct BaseData
{
    int Id = 0;
    std::string Name;
    std::string Description;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Name", self.Name);
        field("Description", self.Description);
    }
};

}
