/*
 * Raises an affinity and a talent and takes both back, then starts a new life by reincarnation.
 * The tests reach their pages through OpenFromPractice, which differs only in the feature button,
 * and each reset or restart is confirmed with ButtonYes.
 */
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

namespace
{

void OpenFromPractice(Drive& game, const std::string& feature)
{
    game.Click("ButtonPractice");
    game.Click(feature);
    game.Click("ButtonFunction1");
}

}

TEST_F(PlayTest, AnAffinityIsRaisedAndReset)
{
    Drive& game = StartLateGame();
    OpenFromPractice(game, "ButtonRouTi");
    game.Click("XiangXinItem/ButtonAction");
    EXPECT_EQ(game.AwaitChange("XiangXinItem/TextCount", "62/140"), "63/140");
    game.Click("ButtonChongZhi");
    game.Click("ButtonYes");
    EXPECT_EQ(game.AwaitChange("XiangXinItem/TextCount", "63/140"), "0/140");
    // With the affinity back at 0 the reset button goes away.
    game.AwaitGone("ButtonChongZhi");
}

TEST_F(PlayTest, ATalentIsRaisedAndReset)
{
    Drive& game = StartLateGame();
    OpenFromPractice(game, "ButtonZiZhi");
    game.Click("TianFuItem/ButtonAction");
    EXPECT_EQ(game.AwaitChange("TianFuItem/TextCount", "5/8"), "6/8");
    EXPECT_EQ(game.TextOf("TextBenYuan"), "7");
    game.Click("ButtonChongZhi");
    game.Click("ButtonYes");
    EXPECT_EQ(game.AwaitChange("TianFuItem/TextCount", "6/8"), "0/8");
    // The reset gives back 42: the count rises from the 7 left after the raise to 49.
    EXPECT_EQ(game.TextOf("TextBenYuan"), "49");
}

TEST_F(PlayTest, AReincarnationStartsAgainInTheFirstLocation)
{
    Drive& game = StartLateGame();
    OpenFromPractice(game, "ButtonZhuanSheng");
    game.Click("LunHuiItem/ButtonAction");
    game.Click("ButtonYes");
    game.Await("TextMessage", "成功开启轮回");
    game.Click("ButtonYes");
    game.AwaitGone("LunHui");
    // Level and place share one text, parted by CR LF, so one wait checks both.
    game.Await("Main/TextLevel", "五世·混沌劫\r\n修真界");
}

}
