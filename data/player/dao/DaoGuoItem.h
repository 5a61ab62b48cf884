#pragma once

#include <string>
#include <vector>

namespace Vantrel::Data
{

/// A dao fruit.
struct DaoGuoItem
{
    static constexpr int DaoYuanCount = 3;

    int Id = 0;
    /// The id of its row in `GameData::DaoGuos`.
    int Quality = 0;
    /// Its kind, counted from 1: nine to a location, whose three dao sources take turns.
    int Type = 0;
    int Level = 0;
    /// The `AttributeType`s that it strengthens.
    std::vector<int> AttributeTypes;
    bool IsActive = false;

    /// Its dao source: 0, 1 or 2.
    int DaoYuanType = 0;
    std::string FullName;
    std::string SimpleName;
    /// The names of its dao source and of the one that this restrains.
    std::string DaoYuan;
    std::string RestrainedDaoYuan;
    int LocationId = 0;

    void Restore();

    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Quality", self.Quality);
        field("Type", self.Type);
        field("Level", self.Level);
        field("AttributeTypes", self.AttributeTypes);
        field("IsActive", self.IsActive);
    }
};

}
