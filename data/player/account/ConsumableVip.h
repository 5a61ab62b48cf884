/*
 * Holds the stored start and length of a VIP period, and the end derived from them.
 */
#pragma once

#include <cstdint>

namespace Vantrel::Data
{

/// The time-limited VIP period.
struct ConsumableVip
{
    // In milliseconds, like `EndTimestamp`.
    std::int64_t ActivatedTimestamp = 0;
    int Days = 0;

    std::int64_t EndTimestamp = 0;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("ActivatedTimestamp", self.ActivatedTimestamp);
        field("Days", self.Days);
    }

    // Listed apart from the stored fields.
    static void DerivedFields(auto& self, auto&& field) { field("EndTimestamp", self.EndTimestamp); }
};

}
