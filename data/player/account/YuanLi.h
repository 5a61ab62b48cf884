/*
 * Holds the vow power balance and single records of it.
 */
#pragma once

#include <cstdint>

namespace Vantrel::Data
{

/// The vow power.
struct YuanLi
{
    double Total = 0;
    int Current = 0;

    // Not among the fields below, so it has to be derived by `Restore` after loading.
    int Used = 0;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Total", self.Total);
        field("Current", self.Current);
    }
};

struct YuanLiRecord
{
    std::int64_t Ticks = 0;
    int Value = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("Ticks", self.Ticks);
        field("Value", self.Value);
    }
};

}
