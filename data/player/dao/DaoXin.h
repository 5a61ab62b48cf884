#pragma once

#include "data/player/VantrelTask.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Vantrel::Data
{

/// The dao heart of one location.
struct DaoXinItem
{
    int Id = 0;
    /// How many of its sub-items are learned.
    int MadeItems = 0;
    int RongHeTimes = 0;

    std::string Name;
    int RequiredLevel = 0;
    std::string RequiredLevelName;
    double CostHours = 0;
    /// What the next sub-item needs. The amount and the level's name stay as they are once it is full.
    int RequiredDaoXins = 0;
    int SubItemRequiredLevel = 0;
    std::string SubItemRequiredLevelName;
    std::string Description;
    /// The names of the learned sub-items.
    std::string SubItems;
    bool IsFull = false;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("MadeItems", self.MadeItems);
        field("RongHeTimes", self.RongHeTimes);
    }

    static void DerivedFields(auto& self, auto&& field)
    {
        field("RequiredDaoXins", self.RequiredDaoXins);
        field("SubItemRequiredLevelName", self.SubItemRequiredLevelName);
    }
};

/// The dao hearts: a resource, and the great daos (DaDao) that it is spent on learning and fusing (RongHe).
struct DaoXin
{
    /// Requests made today.
    int RequestedCount = 0;
    /// The amount gathered.
    int TotalRequestedCount = 0;
    std::int64_t RequestAdTimestamp = 0;
    std::int64_t RequestRongHeTimestamp = 0;
    std::optional<VantrelTask> LearnTask;
    std::vector<VantrelTask> RongHeTasks;
    std::vector<std::shared_ptr<DaoXinItem>> DaoXinItems;
    bool AutoRongHeStatus = false;
    int RemainAdCount = 0;

    /// The amount from buffs.
    int BuffCount = 0;
    /// The amount gathered and from buffs.
    int TotalCount = 0;
    /// The sub-items learned, out of all that there are.
    int CurrentDaDaoCount = 0;
    int TotalDaDaoCount = 0;
    std::string DaDaoProgress;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("RequestedCount", self.RequestedCount);
        field("TotalRequestedCount", self.TotalRequestedCount);
        field("RequestAdTimestamp", self.RequestAdTimestamp);
        field("RequestRongHeTimestamp", self.RequestRongHeTimestamp);
        field("LearnTask", self.LearnTask);
        field("RongHeTasks", self.RongHeTasks);
        field("DaoXinItems", self.DaoXinItems);
        field("AutoRongHeStatus", self.AutoRongHeStatus);
        field("RemainAdCount", self.RemainAdCount);
    }
};

}
