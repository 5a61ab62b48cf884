/*
 * Plays the fate grids and fate souls of a late game through their buttons and counts. Both tests
 * walk to the same page with OpenFateGrids. Their steps build on one another, so the expected
 * numbers hold only in the written order.
 */
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

namespace
{

void OpenFateGrids(Drive& game)
{
    game.Click("ButtonPractice");
    game.Click("ButtonBenMing");
    game.Click("ButtonFunction1");
    game.Await("MingGeMainItem/TextItemCount", "2/3");
}

}

TEST_F(PlayTest, FateGridsAreForgedActivatedTemperedRecastRaisedAndSmelted)
{
    Drive& game = StartLateGame();
    OpenFateGrids(game);
    game.Click("MingGeMainItem/ButtonAction", 1);
    game.Await("MingGeMainItem/TextItemCount", "3/3");
    game.Click("RewardsDialog/ButtonYes");

    // The list begins with an active grid of grade 5, whose first ability is full, and ends with one of grade 4.
    game.Click("ButtonMingGe");
    game.Await("MingGeBuffItem/TextCount", "进度100/100");
    // The second ability is watched, since the first, at 100/100, has no room to move.
    const std::string progress = game.TextOf("MingGeBuffItem/TextCount", 1);
    game.Click("ButtonCuiLian");
    game.AwaitChange("MingGeBuffItem/TextCount", progress, 1);

    game.Click("ButtonChongZhu");
    game.Click("ButtonYes");
    // The first ability stood at 100/100, so any other text shows that the recast has reached it.
    game.AwaitChange("MingGeBuffItem/TextCount", "进度100/100");

    const std::string name = game.TextOf("PanelTwoText/TextName");
    game.Click("ButtonShengJie");
    game.Click("ButtonYes");
    // One grade above the 5 that the first grid of the list had.
    EXPECT_THAT(game.AwaitChange("PanelTwoText/TextName", name), testing::EndsWith("六阶"));

    game.Click("ButtonUse", 1);
    // The 4 is the grade of the grid that ends the list.
    game.Await("TextMingGeSummary", "·4");

    game.Click("ButtonRongLian");
    game.Click("ButtonYes");
    game.Await("MingGeMainItem/TextItemCount", "0/3");
    game.Await("TextMingHunSummary", "幽冥界·41");
}

TEST_F(PlayTest, FateSoulsAreSmeltedAndFused)
{
    Drive& game = StartLateGame();
    OpenFateGrids(game);
    game.Click("ButtonMingHun");

    // Six of the 24 souls of grade 1 join the nine of grade 2 as three.
    game.Click("MingHunItem");
    game.Type("InputField", "3");
    game.Click("ButtonRongLian");
    // The wait for the first count covers the second, which is then read at once: 24 - 6 = 18 and
    // 9 + 3 = 12.
    EXPECT_EQ(game.AwaitChange("MingHunItem/TextCount", "(24)"), "(18)");
    EXPECT_EQ(game.TextOf("MingHunItem/TextCount", 1), "(12)");

    game.Click("MingHunItem");
    game.Click("ButtonRongZhu");
    game.Click("ButtonYes");
    game.Await("ShiDaoRewards", "命格·一阶");
    // One soul of the 18 is spent.
    game.Await("MingHunItem/TextCount", "(17)");
}

}
