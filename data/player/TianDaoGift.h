#pragma once

#include "data/core/Enums.h"

#include <cstdint>
#include <string>

namespace Vantrel::Data
{

/// A gift of heaven that the server grants and the player claims.
struct TianDaoGift
{
    /// The key that is sent back to claim it.
    std::string Ident;
    std::string Title;
    Data::ResourceType ResourceType{};
    int Count = 0;
    std::string Message;
    std::int64_t Timestamp = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("Ident", self.Ident);
        field("Title", self.Title);
        field("ResourceType", self.ResourceType);
        field("Count", self.Count);
        field("Message", self.Message);
        field("Timestamp", self.Timestamp);
    }
};

}
