/*
 * Checks the talent list of TianFuUI: grades, bonus and cost texts, and the rows that exist for a
 * given race. Levels are set before sign-in finishes, and a relogin replaces the player under an
 * open screen. Log entries are taken explicitly, since a row whose talent is missing must report
 * itself without stopping the other rows.
 */
#include "ui/features/tian_fu/TianFuUI.h"

#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using TianFuUITest = ScreenTest;

TEST_F(TianFuUITest, LevelsAreCountedInGradesOfEight)
{
    SignInLateGame([](Player& player) {
        // Levels 1 to 8 are the first grade, so 9 is step 1 of the second: (9 - 1) / 8 + 1 = 2.
        // Level 0 also belongs to the first grade and reads 0/8, and a full 8/8 does not yet move
        // on to the next one.
        player.TianFu.Items[0]->Level = 9;
        player.TianFu.Items[1]->Level = 0;
    });
    Open<TianFuUI>();
    const std::pair<const char*, const char*> rows[] = {
        {"剑心通明【二阶】", "1/8"}, {"浩然正气【一阶】", "0/8"}, {"天人合一【一阶】", "8/8"}};
    ASSERT_EQ(CountOf("TianFuItem"), std::size(rows));
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        EXPECT_EQ(PlainTextOf("TianFuItem/TextName", i), rows[i].first);
        EXPECT_EQ(TextOf("TianFuItem/TextCount", i), rows[i].second);
    }
    EXPECT_EQ(TextOf("TianFuItem/TextBuff"), "攻击 + 19.800001%\r\n下一级 攻击 +22%");
    EXPECT_EQ(PlainTextOf("TextCost", 1), "升级消耗 \r\n天赋点 1\r\n道心 7\r\n顿悟点 56");
    EXPECT_EQ(CountOf("ButtonUse"), 1) << "neither the talent in use nor one at level 0";
}

TEST_F(TianFuUITest, BonusesAreWrittenInTheShortestFormOfTheirSinglePrecision)
{
    // 2.2 a level, in single precision.
    const std::pair<int, const char*> cases[] = {
        {3, "攻击 + 6.6000004%\r\n下一级 攻击 +8.8%"},
        {4545454, "攻击 + 9999999%\r\n下一级 攻击 +10000001%"},
    };
    for (const auto& [level, buff] : cases)
    {
        SignInLateGame([level](Player& player) { player.TianFu.Items[0]->Level = level; });
        Open<TianFuUI>();
        EXPECT_EQ(TextOf("TianFuItem/TextBuff"), buff) << level;
    }
}

TEST_F(TianFuUITest, APlayerWithoutARaceHasNoTalents)
{
    // The level is raised but no race is chosen, so the empty list follows from the race alone.
    SignInEarlyGame([](Player& player) { player.Level = 450; });
    Open<TianFuUI>();
    EXPECT_EQ(CountOf("TianFuItem"), 0);
}

TEST_F(TianFuUITest, ARowWithoutItsTalentIsLoggedAndTheOthersWork)
{
    // Removes the third talent while its row is still built from the race's data.
    SignInLateGame([](Player& player) { player.TianFu.Items.pop_back(); });
    Open<TianFuUI>();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("TianFuItemUI.update() Missing id 3")));
    Click("ButtonAction", 1);
    EXPECT_EQ(TextOf("TianFuItem/TextCount", 1), "5/8");
    // TakeLog emptied the log above, so this entry is new: the upgrade redraws the broken row as
    // well, and it fails again without harming the others.
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("Missing id 3")));
}

TEST_F(TianFuUITest, AReloginInAnotherRaceListsThatRacesTalents)
{
    SignInLateGame();
    Open<TianFuUI>();
    const std::string first = PlainTextOf("TianFuItem/TextName");
    Relogin([](Player& player) {
        // Steps to the next of the eight races and wraps from 8 to 1, so the result always differs
        // from the start. The old talents are cleared because they belong to the previous race.
        player.ZhongZu.Id = player.ZhongZu.Id % 8 + 1;
        player.TianFu = {};
    });
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(CountOf("TianFuItem"), 3);
    EXPECT_NE(PlainTextOf("TianFuItem/TextName"), first);

    Relogin([](Player& player) { player.ZhongZu.Id = 0; });
    EXPECT_THAT(TakeLog(), IsEmpty());
    EXPECT_EQ(CountOf("TianFuItem"), 0);
}

}
