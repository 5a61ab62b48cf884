#pragma once

#include "data/player/VantrelTask.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The blessed land of one location.
struct XianYuanItem
{
    int Id = 0;
    /// How many of its sub-items are found.
    int MadeItems = 0;
    int ExploredTimes = 0;
    int SweepedTimes = 0;
    int QianNengTimes = 0;

    std::string Name;
    int RequiredLevel = 0;
    std::string RequiredLevelName;
    double ExploreHours = 0;
    /// What the next sub-item needs; it stays as it is once the land is full.
    int RequiredXianYuans = 0;
    bool IsFull = false;
    /// The names of the found sub-items.
    std::string SubItems;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("MadeItems", self.MadeItems);
        field("ExploredTimes", self.ExploredTimes);
        field("SweepedTimes", self.SweepedTimes);
        field("QianNengTimes", self.QianNengTimes);
    }

    static void DerivedFields(auto& self, auto&& field) { field("RequiredXianYuans", self.RequiredXianYuans); }
};

/// The immortal fate: a resource, and the blessed lands that it opens to exploring and sweeping.
struct XianYuan
{
    /// Draws made today.
    int Count = 0;
    /// The amount gathered.
    int TotalCount = 0;
    /// When `Count` last changed.
    std::int64_t Timestamp = 0;
    std::optional<VantrelTask> ExploreTask;
    std::vector<VantrelTask> SweepTasks;
    std::vector<std::shared_ptr<XianYuanItem>> Items;
    std::int64_t SweepTimestamp = 0;

    /// The amount from buffs.
    int BuffCount = 0;
    /// The amount gathered and from buffs.
    int Total = 0;
    /// The range of what a draw gives.
    int Min = 0;
    int Max = 0;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Count", self.Count);
        field("TotalCount", self.TotalCount);
        field("Timestamp", self.Timestamp);
        field("ExploreTask", self.ExploreTask);
        field("SweepTasks", self.SweepTasks);
        field("Items", self.Items);
        field("SweepTimestamp", self.SweepTimestamp);
    }
};

}
