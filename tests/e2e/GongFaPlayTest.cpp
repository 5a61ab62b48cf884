/*
 * Raises an art, then seeks, raises, reorders and activates techniques in a late game.
 */
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

TEST_F(PlayTest, ADaoArtIsRaisedAndATechniqueIsSoughtRaisedActivatedAndMoved)
{
    Drive& game = StartLateGame();
    game.Click("ButtonPractice");
    game.Click("ButtonGongFa");
    game.Click("ButtonFunction1");
    game.Click("DaoShuItem/ButtonAction");
    game.Await("DaoShuItem/TextCount", "5/30");
    game.Await("DaoShu/TextDunWuDian", "85820");
    game.Click("ButtonReturn");

    game.Click("ButtonFunction2");
    game.Click("DaoFaItem/ButtonAction");
    game.Await("DaoFaItem/TextCount", "5/10");
    game.Click("ButtonXunDao");
    game.Await("TextDaoFa", "13/20");

    // The first two techniques in the order are active already.
    game.Click("ButtonShengYan");
    game.Await("ShengYanItem/TextName");
    const std::string third = game.TextOf("ShengYanItem/TextName", 2);
    // Without a number the first such button is taken, and it belongs to the third row. The move
    // swaps that row with the fourth, so the click on number 2 below activates the technique that
    // moved up.
    game.Click("ButtonDown");
    game.AwaitChange("ShengYanItem/TextName", third, 2);
    EXPECT_EQ(game.TextOf("ShengYanItem/TextName", 3), third);
    game.Click("ShengYanItem/ButtonAction", 2);
    EXPECT_EQ(game.AwaitChange("TextUsedCount", "使用次数", 2), "使用次数【1】");
}

}
