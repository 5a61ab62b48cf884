/*
 * Checks how the player's dealings with the world follow from their inputs: starting reputation
 * from the race, explored layers from reputation, and a fortune's rewards from its level. Fortunes
 * are also stacked and used up, where the order of the calls matters.
 */
#include "tests/data/player/PlayerFixture.h"

namespace Vantrel::Data
{
namespace
{

using WorldTest = PlayerFixture;
using testing::ElementsAre;

TEST_F(WorldTest, ReputationStartsFromTheRelationOfTheRaces)
{
    ShengWang reputation;
    reputation.Restore(0);
    EXPECT_TRUE(reputation.Items.empty());

    reputation.Restore(2);
    const auto is = [](int value) { return testing::Pointee(testing::Field(&ShengWangItem::ShengWangValue, value)); };
    EXPECT_THAT(reputation.Items, ElementsAre(is(900), is(4500), is(-9000)));
}

TEST_F(WorldTest, OnlyLayersThatAreBeatenAndOpenCount)
{
    const JinDi& lands = player.JinDi;
    ASSERT_THAT(IdsOf(lands.Items), ElementsAre(1, 4, 5));
    EXPECT_EQ(lands.TaotalTiaoZhanCount, 10 + 3 + 7);
    EXPECT_DOUBLE_EQ(lands.GetDaoGuoRatio(), 1.02);

    JinDiItem& second = *lands.Items[1];
    EXPECT_EQ(std::pair(second.RequireShengWang, second.RequiredLevel), std::pair(300, 311));
    // The requirement is 300, yet the first layer opens at 330, so 329 still yields none. Restore
    // works the count out again from the reputation it is given.
    for (const auto& [reputation, layers] : {std::pair{-9000, 0}, {329, 0}, {330, 1}, {4500, 10}})
    {
        second.Restore(reputation);
        EXPECT_EQ(second.ExploredLevel, layers) << reputation;
    }
}

TEST_F(WorldTest, AStackOfFortunesLeavesWithItsLast)
{
    WorldBoss boss;
    boss.AddJiYuan(2, 3, 1);
    boss.AddJiYuan(2, 4, 5);
    boss.AddJiYuan(2, 3, 1);
    // The two equal fortunes share one stack of 2, so the first use leaves it in the list and the
    // second removes it. This pointer keeps the removed item alive for the check of its count.
    const auto stack = boss.JiYuan[0];
    boss.ConsumeJiYuan(stack);
    EXPECT_EQ(boss.JiYuan.size(), 2);
    boss.ConsumeJiYuan(boss.JiYuan[0]);
    EXPECT_EQ(stack->Count, 0);
    // An item with the same location and level that is not from the list leaves the stack of 5
    // untouched.
    boss.ConsumeJiYuan(std::make_shared<JiYuanItem>(2, 4, 1));
    EXPECT_THAT(boss.JiYuan, ElementsAre(testing::Pointee(testing::Field(&JiYuanItem::Count, 5))));
}

TEST_F(WorldTest, AFortunesRewardsDependOnItsStage)
{
    using enum ResourceType;
    const JiYuanItem fortune{.Level = 7};
    EXPECT_THAT(fortune.GetRewardTypes(), ElementsAre(Exp, DunWuDian, DaoXin, DaoHang));
    for (const int level : {0, 10})
        EXPECT_TRUE(JiYuanItem{.Level = level}.GetRewardTypes().empty());

    // A value is given even for a type that level 7 does not grant, such as DaoYin.
    for (const auto& [type, value] : {std::pair{Exp, 9},
                                      {DaoYin, 3},
                                      {DaoHang, 16'425},
                                      {ShiDaoJiFen, 4},
                                      {QianNeng, 1400},
                                      {QiLing, 700},
                                      {JieYuan, 2},
                                      {GongDe, 0}})
        EXPECT_EQ(fortune.GetRewardBaseValue(type, 5, 4), value) << ToString(type);
}

}
}
