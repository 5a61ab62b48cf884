/*
 * Holds the state of the dao path: the completed comprehensions, the raw amount and the running
 * tasks, along with a text form of the value. Visitors reach the members through two static
 * functions, one for the basic state and one for the derived text.
 */
#pragma once

#include "data/helper/Helper.h"
#include "data/player/VantrelTask.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The comprehension of one completed dao heart.
struct DaoHangItem
{
    int Id = 0;
    int Count = 0;
    int Turns = 0;

    // Taking `self` as `auto&` lets one function serve both const and mutable objects, for reading
    // as well as writing.
    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Count", self.Count);
        field("Turns", self.Turns);
    }
};

/// The dao path.
struct DaoHang
{
    static constexpr int ActivedLevel = 101;

    std::vector<std::shared_ptr<DaoHangItem>> Items;
    /// In raw units.
    std::int64_t Count = 0;
    /// The running comprehensions.
    std::vector<VantrelTask> WuDaoTasks;
    std::int64_t RequestTimestamp = 0;

    // Shares its name with a type, which is why the function below writes `Data::DaoHangValue` for
    // its return type.
    std::string DaoHangValue;

    /// Raw units as years and days.
    static Data::DaoHangValue GetDaoHangValue(std::int64_t value);

    static void Fields(auto& self, auto&& field)
    {
        field("Items", self.Items);
        field("Count", self.Count);
        field("WuDaoTasks", self.WuDaoTasks);
        field("RequestTimestamp", self.RequestTimestamp);
    }

    // Kept apart from `Fields`, so a visitor that calls only that one does not see the text.
    static void DerivedFields(auto& self, auto&& field) { field("DaoHangValue", self.DaoHangValue); }
};

}
