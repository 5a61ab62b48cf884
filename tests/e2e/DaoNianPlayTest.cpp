/*
 * Plays through merging, spiritualising and condensing thoughts in a late game, following the
 * total shown after each step.
 */
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

TEST_F(PlayTest, DaoThoughtsAreMergedSpiritualisedAndCondensed)
{
    Drive& game = StartLateGame();
    game.Click("ButtonDaoGuo");
    game.Click("ButtonDaoNian");
    game.Await("DaoNian/TextName", "【111/");

    // Five thoughts of grade 1 become one of grade 2.
    game.Click("DaoNianItem");
    // Five go and one comes: 111 - 5 + 1 = 107. Items count from 0, so number 1 is the second.
    game.Click("ButtonHeDao");
    game.Await("DaoNian/TextName", "【107/");
    EXPECT_EQ(game.TextOf("DaoNianItem/TextName", 1), "二阶道念");

    game.Click("DaoNianItem", 2);
    game.Type("InputField", "2");
    game.Click("ButtonHuaLing");
    game.Click("ButtonYes");
    // The two typed above are used up, and condensing below takes one more.
    game.Await("DaoNian/TextName", "【105/");
    DismissDialogs();

    game.Click("DaoNianItem");
    game.Click("ButtonNingDao");
    game.Click("ButtonYes");
    game.Await("DaoNian/TextName", "【104/");
    game.Await("ShiDaoRewards", "道果");
}

}
