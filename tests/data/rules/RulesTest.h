#pragma once

#include "data/player/Player.h"
#include "data/rules/DataValidation.h"
#include "data/tables/GameData.h"

#include <gtest/gtest.h>

#include <functional>

namespace Vantrel::Data::DataValidation
{

/// One check of a rule: its message, and a way to make it pass or fail.
struct Check
{
    std::string Message;
    std::function<void(bool passes)> Arrange;
};

template <typename T>
Check Is(T& field, std::type_identity_t<T> passing, std::type_identity_t<T> failing, std::string message)
{
    return {std::move(message), [&field, passing, failing](bool passes) { field = passes ? passing : failing; }};
}

template <std::integral T>
Check AtLeast(T& field, std::type_identity_t<T> least, std::string message)
{
    return Is(field, least, least - 1, std::move(message));
}

inline Check Below(int& field, int limit, std::string message)
{
    return Is(field, limit - 1, limit, std::move(message));
}

/// Hides an item or a row by changing the key that it is looked up by.
inline Check Exists(int& key, std::string message)
{
    return Is(key, key, -1, std::move(message));
}

inline Check Idle(std::optional<VantrelTask>& task, std::string message)
{
    return Is(task, std::nullopt, VantrelTask{}, std::move(message));
}

/// A player of level 701, in location 8, whose next level needs 1000 experience.
class RulesTest : public testing::Test
{
protected:
    RulesTest()
    {
        data = {};
        data.Locations.resize(8);
        for (int id = 0; LocationData & row : data.Locations)
            row.Id = ++id;
        player.Level = 701;
        player.Exp.UpgradeExp = Number(1000);

        // The arts of space and of fusion at level 1: room for ten thoughts and souls.
        data.DaoShus.emplace_back().Id = GongFa::KongJian;
        data.DaoShus[0].Buff = 10;
        player.GongFa.DaoShuItems = {{GongFa::KongJian, 1}, {GongFa::RongTian, 1}};
    }

    template <typename Item>
    static Item& AddItem(std::vector<std::shared_ptr<Item>>& items, int id)
    {
        Item& item = *items.emplace_back(std::make_shared<Item>());
        item.Id = id;
        return item;
    }

    /// Expects each check's message while it and all later checks fail, and leaves the rule allowing the action.
    static void ExpectChecks(const std::function<ValidationResult()>& rule, const std::vector<Check>& checks,
                             std::source_location place = std::source_location::current())
    {
        const testing::ScopedTrace trace(place.file_name(), static_cast<int>(place.line()), "The rule");
        for (std::size_t first = 0; first <= checks.size(); ++first)
        {
            for (const Check& check : checks)
                check.Arrange(true);
            for (std::size_t index = checks.size(); index > first; --index)
                checks[index - 1].Arrange(false);

            const ValidationResult result = rule();
            EXPECT_EQ(result.Message, first < checks.size() ? checks[first].Message : "") << "check " << first + 1;
            EXPECT_EQ(result.IsValidated, first == checks.size());
        }
    }

    Check NeedsExp(int amount, std::string message = "修为不足，请潜心修炼")
    {
        // A cost in `Number` arithmetic may be off in its last digit.
        return Is(player.Exp.CurrentExp, Number(amount + 0.001), Number(amount - 0.001), std::move(message));
    }
    Check NeedsLevel(int level) { return AtLeast(player.Level, level, "境界不足，请潜心修炼"); }
    Check NeedsDunWuDian(int amount) { return AtLeast(player.DunWuDian, amount, "顿悟点不足，请潜心修炼"); }
    Check NeedsDaoXin(int amount) { return AtLeast(player.DaoXin.TotalCount, amount, "道心不足，请潜心修炼"); }
    Check NeedsXianYuan(int amount) { return AtLeast(player.XianYuan.TotalCount, amount, "仙缘不足，请潜心修炼"); }
    Check NeedsRoom(int count)
    {
        player.MingGe.MingHunCount = 2;
        return Below(player.DaoGuo.DaoNianCount, 9 - count, "当前空间不足，请先升级空间法则");
    }

    GameData& data = GameData::Instance;
    Player player;
};

}
