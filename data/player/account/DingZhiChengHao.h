#pragma once

#include <string>

namespace Vantrel::Data
{

/// The custom title that vow power grants.
struct DingZhiChengHao
{
    bool IsActived = false;
    /// The player's own wording.
    std::string ChengHao;
    int UsedCount = 0;

    /// One more than the percentage shown. It takes no part in the speed of the experience.
    double Buff = 1;
    std::string BuffString;

    static void Fields(auto& self, auto&& field)
    {
        field("IsActived", self.IsActived);
        field("ChengHao", self.ChengHao);
        field("UsedCount", self.UsedCount);
    }
};

}
