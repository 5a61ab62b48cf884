/*
 * Checks what a player derives from saved practice data: buff texts, experience speed, refining
 * costs and the effects of techniques. The inputs come from the player of PlayerFixture or from
 * objects filled in by hand. Derived fields are refreshed by RestoreFeature or Restore, so a test
 * that changes an input calls one of them before it reads the result.
 */
#include "tests/data/player/PlayerFixture.h"

namespace Vantrel::Data
{
namespace
{

using PracticeTest = PlayerFixture;

TEST_F(PracticeTest, AFeatureDescribesEachItemEachLocationAndItsTotal)
{
    const BaseFeature& elixirs = player.DanYao;
    // The text is split here because the two line breaks fare differently: the one inside first
    // survives in the total, while the one before rest in location 8 becomes a comma there.
    const std::string first = "修为速度+" + Green("432.4%") + "\r\n道心+" + Green("2");
    const std::string rest = "道音+" + Green("4") + "，悟性+" + Green("5") + "，时间流速+" + Green("25%");
    EXPECT_EQ(elixirs.SingleBuffString.at(1), "修为速度+" + Green("33.1%"));
    EXPECT_THAT(elixirs.LocationsBuffString,
                testing::ElementsAre(testing::Pair(1, first), testing::Pair(8, "仙缘+" + Green("3") + "\r\n" + rest)));
    EXPECT_EQ(elixirs.TotalBuffStrings, first + "，仙缘+" + Green("3") + "，" + rest);
}

TEST_F(PracticeTest, EachOfTheSixteenFeaturesCountsTowardTheSpeed)
{
    Player fresh = Restored("{}");
    for (int number = 1; number <= 16; ++number)
    {
        const auto type = static_cast<FeatureType>(number);
        BaseFeature& feature = Helper::GetBaseFeature(fresh, type);
        ASSERT_EQ(feature.FeatureType, type);
        feature.Make(2);
        fresh.RestoreFeature(feature);
        // The same player collects the features and their 100% buffs multiply, from 480 after the
        // first to 240 << 16 = 15,728,640 after the last. Added percentages would give 720 after
        // the second instead of 960.
        EXPECT_NEAR(fresh.Exp.Speed.ToDouble(), 240 << number, 1e-3);
        EXPECT_EQ(fresh.TotalBuffsString.at(type), "修为速度+" + Green("100%") + "\r\n道心+" + Green("2"));
    }
    // Comparing addresses proves that the const overload hands out the player's own object, not a
    // copy.
    EXPECT_EQ(&Helper::GetBaseFeature(std::as_const(fresh), FeatureType::MingGe), &fresh.DanYao);
}

TEST_F(PracticeTest, ClearingDropsTheItemsAboveALevel)
{
    player.DanYao.Make(2);
    player.DanYao.Clear(51);
    EXPECT_EQ(player.DanYao.MadeItems, (std::vector<KVIntInt>{{1, 3}, {2, 3}}));
}

TEST_F(PracticeTest, RefiningCostsSoundsAndPotentialFromLevel61)
{
    LianQi& refining = player.Equipment;
    EXPECT_EQ(std::tuple(refining.NeedDaoYin, refining.NeedQianNeng, refining.NeedDunWuDian),
              std::tuple(378, 105'600, 975));
    EXPECT_EQ(std::tuple(refining.LuDingNeedQiangHuaShi, refining.LuDingNeedQiLing), std::tuple(10'133, 3342));
    EXPECT_EQ(std::tuple(refining.GetQiangHuaShiCount(4), refining.GetQiLingCount(4), refining.GetQiLingCount(5)),
              std::tuple(84, 56, 0));

    // Assigning Level leaves the needs as they were until RestoreFeature derives them again; at
    // level 60 both fall to 0.
    refining.Level = 60;
    player.RestoreFeature(refining);
    EXPECT_EQ(std::tuple(refining.NeedDaoYin, refining.NeedQianNeng), std::tuple(0, 0));
}

TEST_F(PracticeTest, EachDaoArtGrowsByItsOwnRule)
{
    // The arts share no step size: the next level adds 175 to the first but 1 to the fifth.
    for (const auto& [id, now, next] : {std::tuple{1, 225, 400}, {2, 0, 50}, {3, 12, 14}, {4, 127, 134}, {5, 25, 26}})
        EXPECT_EQ(std::pair(player.GongFa.GetDaoShuBuff(id), player.GongFa.GetDaoShuNextBuff(id)),
                  std::pair(now, next));
    EXPECT_THROW(player.GongFa.GetDaoShuBuff(6), Error);
}

TEST_F(PracticeTest, TechniquesDeriveTheirCostsAndHolyWords)
{
    const GongFa& manuals = player.GongFa;
    EXPECT_EQ(std::tuple(manuals.CostShengYanCount, manuals.UsedShengYanCount, manuals.MaxShengYanOrder),
              std::tuple(3, 7, 2));
    EXPECT_EQ(manuals.GetDaoFaSummary(), "3/20(120/4800)");
    EXPECT_EQ(manuals.GetXunDaoMilliSeconds(), 1'200'000);

    const DaoFaItem& fire = *manuals.DaoFaItems[0];
    EXPECT_EQ(std::tuple(fire.Name, fire.DaoFaType, fire.XiangXingType, fire.Attribute),
              std::tuple("道法14", DaoFaType::ZhangAi, XiangXingType::Huo, 4));
    EXPECT_EQ(std::tuple(fire.TotalLevel, fire.NeedDaoYin, fire.NeedQianNeng, fire.NeedDunWuDian),
              std::tuple(35, 72, 94'800, 288));
    EXPECT_FALSE(fire.IsFull || fire.IsFullBigLevel);
    EXPECT_TRUE(manuals.DaoFaItems[2]->IsFull);
}

TEST_F(PracticeTest, ATechniquesEffectDependsOnItsKind)
{
    // At level 32, whose powers 0.6, 1.6 and 1.8 are 8, 256 and 512.
    for (const auto& [id, effect] : {std::pair{1, 256.0 / 35 + 50},
                                     {7, 1024.0},
                                     {11, 20.0},
                                     {13, 8.485281374},
                                     {14, 15.2},
                                     {15, 15.2},
                                     {18, 12.0},
                                     {20, 20.0}})
    {
        // Level 2 with BigLevel 3 makes level 32, and below stands at 31. Its NextBuff must
        // therefore equal the Buff that at has already reached, while a technique without levels
        // previews 0.
        DaoFaItem at{.Id = id, .Level = 2, .BigLevel = 3};
        DaoFaItem below{.Id = id, .Level = 1, .BigLevel = 3};
        DaoFaItem unlearned{.Id = id};
        for (DaoFaItem* item : {&at, &below, &unlearned})
            item->Restore();
        EXPECT_NEAR(at.Buff, effect, 1e-8) << id;
        EXPECT_NEAR(below.NextBuff, effect, 1e-8) << id;
        EXPECT_EQ(unlearned.NextBuff, 0);
    }
}

}
}
