/*
 * Checks that the sample tables fit together and hold what the screens and rules look up. The
 * fixture loads the packed sample into the global tables before each test, and the tests then read
 * it through one reference. Most checks follow ids from one table into another, or turn a level
 * into its location with Helper::GetLocationId. Where rows repeat per location, feature or race, a
 * loop visits each of them and names the one that fails.
 */
#include "tests/support/SampleGameData.h"

#include "data/helper/Helper.h"
#include "data/player/Player.h"
#include "data/tables/GameData.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

namespace Vantrel::Data
{
namespace
{

using testing::EndsWith;
using testing::HasSubstr;
using testing::SizeIs;

class SampleGameDataTest : public testing::Test
{
protected:
    SampleGameDataTest() { Testing::LoadSampleGameData(); }

    // Bound before the constructor body loads the tables; being a reference and not a copy, it
    // still shows the loaded rows.
    const GameData& data = GameData::Instance;
};

TEST_F(SampleGameDataTest, UnpacksToWhatTheGeneratorPacked)
{
    // A plain comparison keeps a failure from printing both texts in full.
    EXPECT_TRUE(Helper::DecryptString(Testing::ReadPackedSampleGameData()) == Testing::ReadSampleGameDataJson());
}

TEST_F(SampleGameDataTest, NamesAgreeWithTheScreensFixedTexts)
{
    EXPECT_EQ(GetById(data.Levels, 11).Name, "练气");
    EXPECT_EQ(GetById(data.Levels, 21).Name, "筑基");
    // The argument is a level, not an id: levels 1, 201 and 401 must lie in the locations of these
    // names.
    EXPECT_EQ(GetById(data.Locations, Helper::GetLocationId(1)).Name, "修真界");
    EXPECT_EQ(GetById(data.Locations, Helper::GetLocationId(201)).Name, "妖界");
    EXPECT_EQ(GetById(data.Locations, Helper::GetLocationId(401)).Name, "神界");
}

TEST_F(SampleGameDataTest, PracticeOpensWithinThreeMinutesAndLateExperiencePassesTheLastUnit)
{
    double ticks = 0;
    // Counts whole ticks at a gain of level * 80 + 160 each, which is 240 at level 1 and 960 at
    // level 10. A tick that is only partly needed still takes its full time, hence the rounding
    // up.
    for (int level = 1; level <= 10; ++level)
        ticks += std::ceil(GetById(data.Levels, level).UpgradeExp.ToDouble() / (level * 80 + 160));
    EXPECT_LE(ticks * data.CommonConfig.ExpInterval, 180'000);
    // Neighbouring levels may need the same experience, but a later one never less.
    EXPECT_TRUE(std::ranges::is_sorted(data.Levels, std::less(), &LevelData::UpgradeExp));
    EXPECT_GE(data.Levels.back().UpgradeExp.Power, 1);
}

TEST_F(SampleGameDataTest, HoldsEveryKindOfRowThatTheScreensOffer)
{
    EXPECT_THAT(data.DaoGuos, SizeIs(9));
    EXPECT_THAT(data.XiangXings, SizeIs(5));
    EXPECT_THAT(data.DaoShus, SizeIs(5));
    EXPECT_THAT(data.DaoFas, SizeIs(20));
    EXPECT_THAT(data.ChengHaos, SizeIs(testing::Gt(5)));
    for (const std::size_t count : {data.DingZhiChengHaos.size(), data.LunHuis.size(), data.ShengWangs.size()})
        EXPECT_GT(count, 0);
    // The time art that nobody has learned leaves every duration as it is.
    EXPECT_EQ(Player().GetMillisecondsByTimeRatio(60'000), 60'000);
}

TEST_F(SampleGameDataTest, EveryLocationHasTheRowsThatItsScreensLookUp)
{
    ASSERT_GE(data.CommonConfig.MaxLocation, 10);
    EXPECT_THAT(data.Levels, SizeIs(data.CommonConfig.MaxLocation * 100));
    // There is one row more than MaxLocation, and the loop below does not visit it.
    EXPECT_THAT(data.Locations, SizeIs(data.CommonConfig.MaxLocation + 1));
    for (int id = 1; id <= data.CommonConfig.MaxLocation; ++id)
    {
        const LocationData& location = GetById(data.Locations, id);
        SCOPED_TRACE(location.Name);
        EXPECT_THAT(location.Name, EndsWith("界"));
        EXPECT_THAT(Format(location.PojieDescription, 77), HasSubstr("77"));
        EXPECT_THAT(location.Bosses, SizeIs(9));

        // The row is found through the location's NeedDaDao, not through the location's own id.
        const DaoXinData& heart = GetById(data.DaoXins, location.NeedDaDao);
        EXPECT_THAT(heart.SubItems, AllOf(SizeIs(9), Each(EndsWith("之道"))));
        EXPECT_THAT(heart.RequiredDaoXins, SizeIs(9));
        // Nine steps lie eight intervals apart, so this is the level of the last one, which must
        // still belong to the location.
        EXPECT_EQ(Helper::GetLocationId(heart.RequiredLevel + 8 * heart.LevelStep), id);
        EXPECT_THAT(GetById(data.XianYuans, id).SubItems, SizeIs(10));
        EXPECT_THAT(GetById(data.XianYuans, id).RequiredXianYuans, SizeIs(10));
        EXPECT_NE(FindById(data.DaoHangs, id), nullptr);
    }
}

TEST_F(SampleGameDataTest, EveryFeatureHasStepsThatCanBeFinishedInEveryLocation)
{
    for (int type = 1; type <= 16; ++type)
    {
        std::vector<int> stepsByLocation(static_cast<std::size_t>(data.CommonConfig.MaxLocation));
        for (const BuffFeatureData& step : Helper::GetBuffFeatures(static_cast<FeatureType>(type)))
        {
            const int location = Helper::GetLocationId(step.RequiredLevel);
            ++GetAt(stepsByLocation, location - 1);
            // The last count falls MaxCount - 1 levels after the first: a step from level 101 with
            // a MaxCount of 10 ends at 110. Were that in the next location, the step could not be
            // finished in its own.
            EXPECT_EQ(Helper::GetLocationId(step.RequiredLevel + step.MaxCount - 1), location) << step.Name;
        }
        EXPECT_THAT(stepsByLocation, testing::Each(testing::Gt(0))) << "feature " << type;
    }
    EXPECT_EQ(data.DaoLvNames.size(), data.DaoLvs.size());
}

TEST_F(SampleGameDataTest, EveryRaceHasTalentsAndForbiddenLandsUpToTheLastLevel)
{
    ASSERT_THAT(data.ZhongZus, SizeIs(8));
    for (const ZhongZuData& race : data.ZhongZus)
    {
        // The layers of a race's lands follow on from level 300 without a gap or an excess. If the
        // last level is 1000, they must add up to 700.
        int lastGuardLevel = 300;
        for (const JinDiData& land : data.JinDis)
            lastGuardLevel += land.ZhongZu == race.Id ? land.LayersCount : 0;
        EXPECT_EQ(lastGuardLevel, data.Levels.back().Level) << race.Name;
        EXPECT_GT(std::ranges::count(data.TianFus, race.Id, &ZhongZuTianFuData::ZhongZu), 0) << race.Name;
        // Hostility is mutual: a race that names an enemy must be named by that enemy too.
        for (const int enemy : race.HostileRaceIds)
            EXPECT_THAT(GetById(data.ZhongZus, enemy).HostileRaceIds, testing::Contains(race.Id)) << race.Name;
    }
}

}
}
