/*
 * Checks what the cultivation parts derive when restored: names, summaries, counts, buffs and
 * costs of fruits, thoughts, hearts, lands and fate grids, together with the conversion of path
 * units into years and gains. Some tests read the late-game player as it was loaded. Others change
 * stored input and then call the part's own Restore, because the derived fields do not follow such
 * changes by themselves.
 */
#include "tests/data/player/PlayerFixture.h"

namespace Vantrel::Data
{
namespace
{

using testing::ElementsAre;

class DaoTest : public PlayerFixture
{
protected:
    /// Holds `held` fruits of the first kind, of which the first `active` are active.
    static DaoGuo WithFruits(int held, int active)
    {
        DaoGuo fruits;
        // The fruits differ in IsActive alone, so they share one source and the buff depends on
        // how many are active.
        for (int id = 0; id < held; ++id)
            fruits.Items.push_back(
                std::make_shared<DaoGuoItem>(DaoGuoItem{.Quality = 2, .Type = 1, .Level = 1, .IsActive = id < active}));
        fruits.Restore();
        return fruits;
    }
};

TEST_F(DaoTest, AFruitIsNamedAfterItsKind)
{
    const DaoGuoItem& fruit = *player.DaoGuo.Items[2];
    EXPECT_EQ(fruit.FullName, "<color=#FFD400>土之道果·九阶</color>");
    EXPECT_EQ(std::tuple(fruit.LocationId, fruit.DaoYuanType, fruit.DaoYuan, fruit.RestrainedDaoYuan),
              std::tuple(2, 1, "止之道", "境之道"));
    EXPECT_EQ(player.DaoGuo.Items[0]->RestrainedDaoYuan, "无之道");
}

TEST_F(DaoTest, TheBestFruitOfTheLocationMetLastLeads)
{
    DaoGuo& fruits = player.DaoGuo;
    EXPECT_EQ(std::tuple(fruits.ActiveDaoYuanType, fruits.ActiveDaoYuanName, fruits.DaoYuanBuff),
              std::tuple(1, "止之道", 20));
    EXPECT_EQ(std::pair(fruits.ActiveDaoGuoCount, fruits.DaoGuoCount), std::pair(4, 5));

    // Of equal qualities the higher level leads, and of a full tie the first.
    fruits.Items[1]->Quality = 4;
    // Items[1] is at level 9 and now equals Items[3] in quality. Level 10 puts Items[3] ahead with
    // source 1, while level 9 is a full tie that the earlier Items[1] wins with source 2.
    for (const auto& [level, source] : {std::pair{10, 1}, {9, 2}})
    {
        fruits.Items[3]->Level = level;
        fruits.Restore();
        EXPECT_EQ(fruits.ActiveDaoYuanType, source);
    }

    for (const auto& fruit : fruits.Items)
        fruit->IsActive = false;
    // With no active fruit the type becomes -1 and both texts turn into placeholders instead of
    // staying empty.
    fruits.Restore();
    EXPECT_EQ(std::tuple(fruits.ActiveDaoYuanType, fruits.ActiveDaoYuanName, fruits.DaoYuanBuff, fruits.DaoGuoSummary),
              std::tuple(-1, "暂无激活道源", 0, "暂无激活道果"));
}

TEST_F(DaoTest, FruitsOfOneSourceGiveABuffFromTwoToTwelve)
{
    // One fruit is too few for a buff, nine and twelve give the same 150, and thirteen falls back
    // to 0, so the range is closed at its upper end too.
    for (const auto& [count, buff] : {std::pair{1, 0}, {2, 10}, {4, 35}, {8, 120}, {9, 150}, {12, 150}, {13, 0}})
        EXPECT_EQ(WithFruits(count, count).DaoYuanBuff, buff) << count;
}

TEST_F(DaoTest, TheSummaryBreaksAfterHalfOfFiveOrMoreFruits)
{
    // Five held fruits split after 5 / 2 = 2 entries, so the four active ones fill two lines. The
    // split goes by the fruits held: with five held and two active, the line ends where the split
    // would be and no break trails. Four held fruits stay on one line.
    EXPECT_EQ(player.DaoGuo.DaoGuoSummary, "<color=#FF0000>水</color>·4|<color=#66FF66>水</color>·9\r\n"
                                           "<color=#CC66FF>阴阳</color>·2|<color=#FAFAFA>时空</color>·1");
    const std::string entry = Green("金") + "·1";
    EXPECT_EQ(WithFruits(4, 3).DaoGuoSummary, entry + "|" + entry + "|" + entry);
    EXPECT_EQ(WithFruits(5, 2).DaoGuoSummary, entry + "|" + entry);
}

TEST_F(DaoTest, ThoughtsStackByLocationAndQuality)
{
    DaoGuo& dao = player.DaoGuo;
    // The first call finds a stack of location 7 and quality 2 and raises it from 4 to 14. The
    // second finds none and appends a fourth stack. Restore then rebuilds the total and the
    // grouping, whose entries point to the stacks of the list.
    dao.AddDaoNian(7, 2, 10);
    dao.AddDaoNian(2, 1, 3);
    dao.Restore();
    EXPECT_EQ(dao.DaoNianCount, 23);
    EXPECT_EQ(dao.DaoNianItems[2]->Count, 14);
    const auto& stacks = dao.DaoNianItems;
    EXPECT_THAT(dao.DaoNianLocations, ElementsAre(testing::Pair(7, ElementsAre(stacks[0], stacks[2])),
                                                  testing::Pair(2, ElementsAre(stacks[1], stacks.at(3)))));
    EXPECT_THAT(dao.DaoLingInfoItems, ElementsAre("<color=#CC66FF>四阶·7</color>", "<color=#FF0000>六阶·2</color>"));
}

TEST_F(DaoTest, HeartsAndLandsListWhatIsDoneAndPriceWhatIsNext)
{
    EXPECT_EQ(player.DaoXin.DaDaoProgress, "13/90");
    const DaoXinItem& heart = *player.DaoXin.DaoXinItems[1];
    // A line holds three finished items here, but five for the land below.
    EXPECT_EQ(heart.SubItems, "金大道·木大道·水大道\r\n火大道");
    EXPECT_EQ(std::tuple(heart.IsFull, heart.RequiredDaoXins, heart.SubItemRequiredLevel), std::tuple(false, 5, 741));
    EXPECT_EQ(heart.SubItemRequiredLevelName, "<color=#00CCFF>境741</color>·<color=#FAFAFA>一阶</color>");
    EXPECT_TRUE(player.DaoXin.DaoXinItems[0]->IsFull);

    const XianYuanItem& land = *player.XianYuan.Items[1];
    EXPECT_EQ(land.SubItems, "甲·乙·丙·丁·戊\r\n己");
    EXPECT_EQ(std::tuple(land.IsFull, land.RequiredXianYuans, land.ExploreHours), std::tuple(false, 70, 1.5));
    EXPECT_TRUE(player.XianYuan.Items[0]->IsFull);
}

TEST_F(DaoTest, ThePathIsToldInYearsAndDays)
{
    // A year is 73,000 units and a day is 200, so 72,999 is cut to day 364 and one more unit
    // starts the next year.
    for (const auto& [units, years, days] : {std::tuple{72'999, 0, 364}, {73'000, 1, 0}, {73'200, 1, 1}})
    {
        const DaoHangValue value = DaoHang::GetDaoHangValue(units);
        EXPECT_EQ(std::tuple(value.Years, value.Days), std::tuple(years, days));
    }
}

TEST_F(DaoTest, AGainOfPathIsScaledTowardTheUsualAmount)
{
    // 201 years are usual at level 100.
    Player walker = Restored(R"({"Level": 100})");
    // The second number is the gain expected for a base of 1000. At three quarters of the usual
    // amount it is 1000 × 4/3, cut to 1333, and it stops at double. Above the usual amount it
    // falls faster than that division would make it, with 750 at five quarters instead of 800, and
    // it stops at half.
    for (const auto& [quarters, gain] : {std::pair{0, 2000}, {1, 2000}, {3, 1333}, {4, 1000}, {5, 750}, {40, 500}})
    {
        walker.DaoHang.Count = 201 * 73'000 / 4 * quarters;
        EXPECT_EQ(Helper::CalcaulateDaoHangByLevel(1000, walker), gain) << quarters;
    }
}

TEST_F(DaoTest, PotentialIsPricedByLocation)
{
    EXPECT_EQ(std::tuple(DaoYin::GetQianNengCostSecond(9), DaoYin::GetNeedDaoYin(9), DaoYin::GetQianNengPoints(9)),
              std::tuple(13, 100, 240));
}

TEST_F(DaoTest, OnlyTheActiveItemOfEachFateGridCounts)
{
    // The second grid's buffs are 35 × 1.05⁴, cut to 42.
    const MingGe& fate = player.MingGe;
    EXPECT_EQ(fate.TotalBuffStrings, "修为速度+" + Green("4.5%") + "\r\n道心+" + Green("77") + "，仙缘+" + Green("42") +
                                         "，悟性+" + Green("2") + "，时间流速+" + Green("1.5%"));
    EXPECT_EQ(fate.MingHunCount, 9);
    EXPECT_THAT(fate.MingHunLocations, ElementsAre(testing::Key(8), testing::Key(7)));

    // The reference to the grids is const, but their items are reached through pointers and can
    // still be changed. GetBuff returns the uncut 42.54 that the summary shows as 42.
    MingGeItem& item = *fate.Items[1]->Items[0];
    EXPECT_EQ(std::pair(item.FullName, item.SummaryName), std::pair(Green("木之命格·二阶"), Green("木·2")));
    EXPECT_NEAR(item.GetBuff(BuffType::XianYuan), 42.54271875, 1e-9);
    EXPECT_EQ(std::tuple(item.GetCuiLianExpCostRate(), item.GetCuiLianDunWuDianCost(), item.GetChongZhuGongDeCost()),
              std::tuple(23, 80, 5));
    item.ChongZhuTimes = 1;
    EXPECT_EQ(item.GetChongZhuGongDeCost(), 0);
}

TEST_F(DaoTest, AFateBuffIsScaledFromItsProgressAndAnUnknownKindKeepsItsValue)
{
    // At location 4 and quality 3 the factor is 1.05³, whatever value the buff came with and however often restored.
    MingGeBuffItem known{.BuffType = BuffType::DaoXin, .Buff = 5};
    for (const int kind : {0, 7})
    {
        MingGeBuffItem unknown{.BuffType = static_cast<BuffType>(kind), .Buff = 5};
        for (MingGeBuffItem* ability : {&known, &unknown, &known, &unknown})
            ability->Restore(4, 3);
        EXPECT_EQ(unknown.Buff, 5) << kind;
    }
    // This ability was restored four times in total, so a factor applied to the previous result
    // would show as a larger number. Its starting 5 gave way to the base of 35.
    EXPECT_NEAR(known.Buff, 35 * 1.157625, 1e-9);
}

}
}
