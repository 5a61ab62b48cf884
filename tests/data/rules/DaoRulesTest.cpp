/*
 * Exercises the rules for fruits, thoughts and spirits, for fusion and for comprehension. The
 * fixture provides three fruits and a stack of thoughts, and the tests move single items to
 * another location, quality or state to reach a limit. Some limits hold for the player as a whole,
 * others for one location. Several fixture fields also serve as arguments of a rule, and the
 * lambdas read them again at each call.
 */
#include "tests/data/rules/RulesTest.h"

namespace Vantrel::Data::DataValidation
{
namespace
{

/// The player holds three fruits of quality 5 and a stack of thoughts of quality 4, all from location 3.
class DaoRulesTest : public RulesTest
{
protected:
    // The references below are bound before this body runs, and the base class has built player
    // and data before that.
    DaoRulesTest()
    {
        for (DaoGuoItem* item : {&fruit, &second, &third})
        {
            item->LocationId = 3;
            item->Quality = 5;
        }
        thoughts.LocationId = 3;
        thoughts.Quality = 4;
        // These are the limits for the whole player. The tests show a single location to take half
        // of each: 3 of the 6 fruits held and 2 of the 4 active.
        location.HasDaoGuoCount = 6;
        location.ActiveDaoGuoCount = 4;
    }

    DaoGuoItem& fruit = AddItem(player.DaoGuo.Items, 1);
    DaoGuoItem& second = AddItem(player.DaoGuo.Items, 2);
    DaoGuoItem& third = AddItem(player.DaoGuo.Items, 3);
    DaoNianItem& thoughts = AddItem(player.DaoGuo.DaoNianItems, 1);
    LocationData& location = data.Locations[7];
    int count = 2;
};

TEST_F(DaoRulesTest, DissolvingAFruitNeedsRoom)
{
    ExpectChecks([&] { return ValidateHuaDao(player, 1); }, {NeedsRoom(1), Exists(fruit.Id, "化道失败，道果不存在")});
}

TEST_F(DaoRulesTest, ShapingAndNurturingHaveTheirOwnTextsAndResources)
{
    auto& spirits = player.DaoGuo.DaoLingItems;
    // Spirits are stored under their quality as text. A fruit of quality 5 asks for five of
    // quality 4, and nine of quality 5 do not stand in for them. A missing quality and too small a
    // number give different texts.
    ExpectChecks([&] { return ValidateSuDao(player, 1); },
                 {Exists(fruit.Id, "塑道失败，道果不存在"), AtLeast(fruit.Quality, 5, "塑道失败，道果等级太低"),
                  Is(spirits, {}, {{"5", 9}}, "塑道失败，缺少道灵，需要5个4阶道灵"),
                  Is(spirits, {{"4", 5}}, {{"4", 4}}, "塑道失败，道灵数量不够，需要5个4阶道灵"),
                  AtLeast(player.DaoXin.TotalCount, 130, "道心不够，不能塑道,需要130"),
                  AtLeast(player.DunWuDian, 355, "顿悟点不够，不能塑道,需要355")});
    // Nurturing is paid with XianYuan where shaping takes DaoXin; the insight price of 355 is the
    // same.
    ExpectChecks([&] { return ValidateYuDao(player, 1); },
                 {Exists(fruit.Id, "育道失败，道果不存在"), AtLeast(fruit.Quality, 5, "育道失败，道果等级太低"),
                  Is(spirits, {}, {{"5", 9}}, "育道失败，缺少道灵，需要5个4阶道灵"),
                  Is(spirits, {{"4", 5}}, {{"4", 4}}, "育道失败，道灵数量不够，需要5个4阶道灵"),
                  AtLeast(player.XianYuan.TotalCount, 130, "仙缘不够，不能育道，需要130"),
                  AtLeast(player.DunWuDian, 355, "顿悟点不够，不能育道，需要355")});
}

TEST_F(DaoRulesTest, ActivatingAFruitIsLimitedAndSwitchingItOffIsNot)
{
    // One active fruit in location 3 still leaves a place for fruit 1. Once third is active as
    // well, the location has its two.
    second.IsActive = true;
    ExpectChecks([&] { return ValidateJiHuoDaoGuo(player, 1); },
                 {Exists(fruit.Id, "未知错误"), Exists(location.Id, "未知错误"),
                  Below(player.DaoGuo.ActiveDaoGuoCount, 4, "由于天道压制，目前已达个人道果激活上限"),
                  Is(third.IsActive, false, true, "由于天道压制，目前已达当前界面道果激活上限")});

    // Fruit 2 is active, so the call would switch it off and passes even at the limit of 4.
    player.DaoGuo.ActiveDaoGuoCount = 4;
    EXPECT_TRUE(ValidateJiHuoDaoGuo(player, 2).IsValidated);
}

TEST_F(DaoRulesTest, UpgradingAFruitCostsByItsLevel)
{
    // The row is found through the fruit's quality of 5. Its insight price of 40 is charged as it
    // stands, while the experience price has grown from 20 to 245.
    DaoGuoData& quality = data.DaoGuos.emplace_back();
    quality.Id = 5;
    quality.MaxLevel = 10;
    quality.UpgradeDunWuConsume = 40;
    quality.UpgradeExpConsume = 20;
    data.CommonConfig.DaoGuoCost = 0.5;
    ExpectChecks([&] { return ValidateUpgradeDaoGuo(player, 1); },
                 {Exists(fruit.Id, "当前道果不存在"), Exists(quality.Id, "道果等级异常"),
                  Below(fruit.Level, 10, "当前道果已满级"), NeedsDunWuDian(40), NeedsExp(245)});
}

TEST_F(DaoRulesTest, MergingTakesMoreThoughtsTheHigherTheirQuality)
{
    // Quality is read from the stack itself, so raising it moves the argument too and the stack is
    // still found. A missing stack is therefore staged through its location. A count of 2 takes 24
    // thoughts, 12 for each.
    ExpectChecks([&] { return ValidateHeDao(player, 3, thoughts.Quality, count); },
                 {Below(thoughts.Quality, 9, "道念已经最高级，无法合道"),
                  Exists(thoughts.LocationId, "合道失败，道念不存在"), Is(count, 2, 0, "合道失败，合成数量错误"),
                  AtLeast(thoughts.Count, 24, "合道失败，道念数量不足")});
    // Any multiple of 4 times 1 << 30 is a multiple of 2^32, so a 32-bit product would wrap to 0
    // and no thoughts would be needed.
    EXPECT_FALSE(ValidateHeDao(player, 3, 8, 1 << 30).IsValidated) << "the cost is 0 in 32 bits";
}

TEST_F(DaoRulesTest, CondensingNeedsPlacesAndThreeResources)
{
    // With third moved away, the place of second decides: in location 4 it leaves 1 + 2 new
    // fruits, which fit the limit of 3, while in location 3 it makes 2 + 2.
    third.LocationId = 4;
    ExpectChecks([&] { return ValidateNingDao(player, 3, 4, count); },
                 {Exists(thoughts.Quality, "凝道失败，道念不存在"), Is(count, 2, 0, "凝道失败，凝道数量错误"),
                  AtLeast(thoughts.Count, 2, "凝道失败，道念数量不够"), Exists(location.Id, "未知错误"),
                  Below(player.DaoGuo.DaoGuoCount, 6, "凝道失败，由于天道压制，目前已达个人道果领悟上限"),
                  Is(second.LocationId, 4, 3, "凝道失败，由于天道压制，目前已达该位面道果领悟上限"), NeedsXianYuan(208),
                  NeedsDaoXin(208), NeedsDunWuDian(592)});
}

TEST_F(DaoRulesTest, SpiritsCostInsightFromQualityFour)
{
    ExpectChecks([&] { return ValidateHuaLing(player, 3, 4, 2); },
                 {Exists(thoughts.Quality, "化灵失败，道念不存在"),
                  AtLeast(thoughts.Count, 2, "化灵失败，道念数量不够"), NeedsDunWuDian(48)});

    // The stack's quality has to follow the argument or the stack would not be found. At quality 3
    // no insight is charged, so 0 suffices.
    thoughts.Quality = 3;
    player.DunWuDian = 0;
    EXPECT_TRUE(ValidateHuaLing(player, 3, 3, 2).IsValidated);
}

TEST_F(DaoRulesTest, AutomaticFusionChainsItsRules)
{
    DaoXinData row;
    row.Id = 3;
    row.MixTianDao = 30;
    DaoXinItem& heart = AddItem(player.DaoXin.DaoXinItems, 3);
    auto& tasks = player.DaoXin.RongHeTasks;
    player.DaoXin.TotalCount = 100;
    player.ShenHun.TaskCountConfig.RongHeTianDao = 2;
    // At level 601 the limits come from Locations[6] and not from the fixture's location, so it
    // needs its own count.
    data.Locations[6].HasDaoGuoCount = 6;
    // One task for another id is accepted, since there are two slots. {{1}, {2}} fills both, while
    // {{3}} leaves one free but already works on the id asked for.
    ExpectChecks(
        [&] { return ValidateAutoRongHe(player, row, 3); },
        {AtLeast(player.Level, 601, "当前等级无法使用自动融天"),
         AtLeast(player.GongFa.DaoShuItems[1].Value, 1, "请下学习对应道术"),
         Idle(player.DaoXin.LearnTask, "正在悟道！请稍后尝试"),
         Is(tasks, {{1}}, {{1}, {2}}, "正在融合天道！请稍后尝试"), Is(tasks, {{1}}, {{3}}, "正在融合天道！请稍后尝试"),
         Exists(heart.Id, "天道领悟尚未圆满，不能领悟道果"),
         Is(heart.IsFull, true, false, "天道领悟尚未圆满，不能领悟道果"),
         Below(heart.RongHeTimes, 3, "融合次数已达当日上限！请次日尝试"), Exists(data.Locations[6].Id, "未知错误"),
         Below(player.DaoGuo.DaoGuoCount, 6, "由于天道压制，目前已达个人道果领悟上限"),
         Is(third.LocationId, 4, 3, "由于天道压制，目前已达该位面道果领悟上限"), NeedsRoom(3),
         Is(player.DaoXin.AutoRongHeStatus, true, false, "请先开启融天状态")});
    // A row whose MixTianDao is 0 is refused with the text for a used-up daily count.
    ExpectChecks([&] { return ValidateRongHeTianDao(player, row); },
                 {Idle(player.DaoXin.LearnTask, "正在悟道！请稍后尝试"),
                  Is(row.MixTianDao, 30, 0, "融合次数已达当日上限！请次日尝试")});
}

TEST_F(DaoRulesTest, ComprehendingNeedsAFreeSlot)
{
    auto& tasks = player.DaoHang.WuDaoTasks;
    player.ShenHun.TaskCountConfig.DaoHangWuDao = 2;
    ExpectChecks([&] { return ValidateDaoHangWuDao(player, 3); },
                 {Is(tasks, {{1}}, {{1}, {2}}, "正在悟道"), Is(tasks, {{1}}, {{3}}, "正在悟道")});
}

}
}
