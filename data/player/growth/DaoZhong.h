#pragma once

namespace Vantrel::Data
{

/// The dao seed, which speeds up the experience in the location where it was planted.
struct DaoZhong
{
    /// The location.
    int Id = 0;
    int Count = 0;

    /// In percent.
    double Buff = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Count", self.Count);
    }
};

}
