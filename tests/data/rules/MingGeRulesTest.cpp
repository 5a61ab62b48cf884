/*
 * Exercises the rules for grids and souls: automatic casting, activation, work on a grid, smelting
 * and casting souls. The fixture nests one grid in the collection for location 7 and adds a
 * matching stack of souls. Checks then spoil one id, quality, count or resource and expect the
 * text that belongs to it.
 */
#include "tests/data/rules/RulesTest.h"

namespace Vantrel::Data::DataValidation
{
namespace
{

/// The player holds a grid and a stack of souls, both of quality 4 and from location 7.
class MingGeRulesTest : public RulesTest
{
protected:
    MingGeRulesTest()
    {
        grid.LocationId = souls.LocationId = 7;
        grid.Quality = souls.Quality = 4;
    }

    // Builds a check on the number of grids: two are accepted and three refused. The same entry is
    // repeated because the number matters, not the content.
    Check NeedsPlace(std::string message)
    {
        const auto held = grids.Items[0];
        return Is(grids.Items, {held, held}, {held, held, held}, std::move(message));
    }

    // The order of these fields matters, since grid is added to the collection that grids refers
    // to.
    MingGeMainItem& grids = AddItem(player.MingGe.Items, 7);
    MingGeItem& grid = AddItem(grids.Items, 2);
    MingHunItem& souls = AddItem(player.MingGe.MingHunItems, 1);
    int count = 2;
};

TEST_F(MingGeRulesTest, AutomaticCastingChainsItsRules)
{
    DaoXinData& row = data.DaoXins.emplace_back();
    row.Id = 7;
    row.MixTianDao = 30;
    player.DaoXin.TotalCount = 100;
    // The player has made items for 700 alone, and ten of them satisfy the rule for location 7.
    // The rows for 600 and 701 lie just outside and must not be asked for.
    for (const int level : {600, 700, 701})
    {
        BuffFeatureData& step = data.BenMings.emplace_back();
        step.Id = step.RequiredLevel = level;
        step.MaxCount = 10;
    }
    KVIntInt& made = player.BenMing.MadeItems.emplace_back(KVIntInt{700, 0});
    // With two slots, a task for another id is accepted, two tasks are too many, and a task for
    // location 7 itself blocks a second one.
    auto& tasks = player.MingGe.ZhuZaoTasks;
    player.ShenHun.TaskCountConfig.ZhuZaoMingGe = 2;
    ExpectChecks([&] { return ValidateAutoZhuZaoMingGe(player, 7, 3); },
                 {AtLeast(player.Level, 601, "当前等级无法使用自动铸造"),
                  Exists(player.GongFa.DaoShuItems[1].Key, "请先学习融天之道"),
                  Is(tasks, {{1}}, {{1}, {2}}, "正在铸造命格！请稍后尝试"),
                  Is(AddItem(player.DaoXin.DaoXinItems, 7).IsFull, true, false, "大道未圆满"),
                  Is(AddItem(player.XianYuan.Items, 7).IsFull, true, false, "福地未探索完成"),
                  Exists(made.Key, "本命未炼制完成"), AtLeast(made.Value, 10, "本命未炼制完成"),
                  Is(tasks, {{1}}, {{7}}, "正在铸造命格！请稍后尝试"), Exists(grids.Id, "未知错误"),
                  Exists(row.Id, "未知错误"), Below(grids.ZhuZaoTimes, 3, "铸造次数已达当日上限！请次日尝试"),
                  NeedsPlace("由于天道压制，目前已达个人命格铸造上限"), NeedsRoom(3),
                  Is(player.MingGe.AutoZhuZaoStatus, true, false, "请先开启自动铸造")});
}

TEST_F(MingGeRulesTest, ActivationCoolsDownForADay)
{
    std::int64_t now = 0;
    // Activation at 1000 ms plus a day of 86,400,000 ms gives 86,401,000, the first moment
    // accepted.
    grids.ActivateTimestamp = 1000;
    ExpectChecks([&] { return ValidateActiveMingGe(player, 2, 7, now); },
                 {Exists(grids.Id, "命格不存在"), AtLeast(now, 86'401'000, "冷却中"), Exists(grid.Id, "命格不存在")});
}

TEST_F(MingGeRulesTest, WorkOnAGridCostsByItsLocationAndQuality)
{
    // The arguments change places between the rules: most take the grid 2 before the location 7,
    // but ValidateCuiLianMingGeBuffItem takes location, grid and ability.
    const Check exists = Exists(grid.Id, "命格不存在");
    MingGeBuffItem& ability = AddItem(grid.BuffItems, 5);
    // Recasting is priced at 6 merit for a grid with these two earlier recasts.
    grid.ChongZhuTimes = 2;
    ExpectChecks([&] { return ValidateRongLianMingGe(player, 2, 7); }, {exists});
    ExpectChecks([&] { return ValidateChongZhuMingGe(player, 2, 7); }, {exists, AtLeast(player.GongDe, 6, "功德不足")});
    ExpectChecks([&] { return ValidateCuiLianMingGeBuffItem(player, 7, 2, 5); },
                 {exists, Exists(ability.Id, "能力不存在"), Below(ability.Progress, 100, "已经淬炼满级"),
                  NeedsExp(270, "修为不足"), AtLeast(player.DunWuDian, 94, "顿悟点不足")});
    ExpectChecks([&] { return ValidateShengJieMingGe(player, 2, 7); },
                 {exists, Is(grid.Quality, 4, 9, "已达最高阶"), Exists(souls.Quality, "命魂不足"),
                  AtLeast(souls.Count, 4, "命魂不足")});
}

TEST_F(MingGeRulesTest, SmeltingTakesMoreSoulsTheHigherTheirQuality)
{
    // The quality argument follows the stack, so a missing stack is staged through its location. A
    // count of 2 takes 18 souls, 9 for each.
    ExpectChecks([&] { return ValidateRongLianMingHun(player, 7, souls.Quality, count); },
                 {Below(souls.Quality, 9, "命魂已经最高级，无法熔炼"), Exists(souls.LocationId, "熔炼失败，命魂不存在"),
                  Is(count, 2, 0, "熔炼失败，合成数量错误"), AtLeast(souls.Count, 18, "熔炼失败，命魂数量不足")});
}

TEST_F(MingGeRulesTest, CastingSoulsNeedsAPlaceAndInsight)
{
    ExpectChecks([&] { return ValidateRongZhuMingHun(player, 7, 4, count); },
                 {Exists(souls.Quality, "熔铸失败，命魂不存在"), Is(count, 2, 0, "熔铸失败，熔铸数量错误"),
                  AtLeast(souls.Count, 2, "熔铸失败，命魂数量不够"), Exists(grids.Id, "未知错误"),
                  NeedsPlace("熔铸失败，由于天道压制，目前已达该位面命格铸造上限"), NeedsDunWuDian(656)});

    // The stack must be as large as the request, or the lack of souls would be reported before the
    // insight price is reached. That price must not wrap to 0, which would let the request
    // through.
    souls.Count = 1 << 30;
    EXPECT_EQ(ValidateRongZhuMingHun(player, 7, 4, 1 << 30).Message, NotEnoughDunWuDian) << "the cost is 0 in 32 bits";
}

}
}
