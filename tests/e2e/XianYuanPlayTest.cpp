/*
 * Draws fate, explores and claims a gift in one test, and gathers sounds and potential in the
 * other. Gains whose size is not fixed here are checked by a change from the old text.
 */
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

TEST_F(PlayTest, FateIsDrawnALandExploredAndSweptAndAGiftClaimed)
{
    Drive& game = StartLateGame();
    game.Click("ButtonShare");
    game.Await("TextPlace", "86/");
    const std::string xianYuan = game.TextOf("TextXianYuan");
    game.Click("ButtonXianYuan");
    game.AwaitChange("TextXianYuan", xianYuan);

    game.Click("ButtonAll");
    game.Await("TextSweepStatus", "1/");
    EXPECT_THAT(game.TextOf("TextSwapTime"), testing::StartsWith("1/"));
    game.Click("ButtonAction");
    // The place moves on from 86 to 87, and the sweep status is back at 0 there.
    game.Await("TextPlace", "87/");
    game.Await("TextSweepStatus", "0/");

    game.Click("ButtonReward");
    game.Click("RewardItem/ButtonAction");
    // The claimed gift leaves the head of the list, so the first name becomes that of the next.
    EXPECT_EQ(game.AwaitChange("RewardItem/TextName", "紫气东来"), "前辈遗泽");
    game.Click("ButtonReturn");
    game.Await("ButtonReward/Text", "(2)");
}

TEST_F(PlayTest, AskingTheDaoGivesSoundsAndRoamingGivesPotential)
{
    Drive& game = StartLateGame();
    game.Click("ButtonDaoYin");
    game.Await("TextDaoYin", "12860");
    game.Click("ButtonWenDao");
    game.AwaitChange("TextDaoYin", "12860");
    game.Await("DaoYin/TextCount", "(1/");

    game.Click("ButtonChuangDang");
    game.AwaitChange("TextQianNeng", "24681300");
    game.Await("TextSwapTime", "次数1/");
}

}
