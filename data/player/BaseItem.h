#pragma once

#include <string>

namespace Vantrel::Data
{

/// A stack of dao thoughts or fate souls of one location and quality.
struct BaseItem
{
    int Id = 0;
    int LocationId = 0;
    int Quality = 0;
    int Count = 0;

    std::string Name;
    std::string Description;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("LocationId", self.LocationId);
        field("Quality", self.Quality);
        field("Count", self.Count);
    }

    static void DerivedFields(auto& self, auto&& field)
    {
        field("Name", self.Name);
        field("Description", self.Description);
    }
};

}
