#pragma once

#include <cstdint>

namespace Vantrel::Data
{

/// What the equipment and the furnace are improved with.
struct Materials
{
    /// Strengthening stones.
    std::int64_t QiangHuaShi = 0;
    /// Spirit of artifacts.
    std::int64_t QiLing = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("QiangHuaShi", self.QiangHuaShi);
        field("QiLing", self.QiLing);
    }
};

}
