/*
 * Plays the planes and races, the timed meditation and the layers of a forbidden land, each in a
 * late game. The tests wait for a text to appear or to leave its old value before they go on,
 * because the game answers a click in its own time.
 */
#include "data/player/Player.h"
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

TEST_F(PlayTest, DaoSeedsAreTakenAndThePlaneIsBrokenThrough)
{
    Drive& game = StartLateGame();
    game.Click("ButtonJieMian");
    game.Await("JieMianItem");
    const std::string bonus = game.TextOf("TextBuffer/TextBuffer");
    game.Click("ButtonDaoZhong");
    game.AwaitChange("TextBuffer/TextBuffer", bonus);
    game.Click("ButtonPoJie");
    game.Await("TextPoJie");
}

TEST_F(PlayTest, TheRaceIsChangedAndItsChiefChallenged)
{
    Drive& game = StartLateGame();
    game.Click("ButtonJieMian");
    game.Click("ButtonZhongZu");
    game.Click("PanelTwoTextAndButton/ButtonAction");
    game.Click("ButtonYes");
    game.Await("PanelQieHuan/TextBuffer", "魔族");
    game.Await("RewardsDialog");
    // Dismissed first, so that no dialog lies over the button that is clicked next.
    DismissDialogs();
    game.Click("ButtonTiaoZhan");
    game.Await("BattleRecord");
    game.Await("TextZuZhang", "云游子");
}

TEST_F(PlayTest, MeditationRunsItsClockUntilItIsStopped)
{
    Drive& game = StartLateGame();
    game.Click("ButtonMiJing");
    game.Click("ButtonBiGuan");
    game.Await("ButtonBiGuan/Text", "中止");
    // The clock has to leave its starting text before the stop, which proves that it was running.
    game.AwaitChange("MiJing/TextTime", "10/50 (02:35:00)");
    game.Click("ButtonBiGuan");
    game.Await("ButtonBiGuan/Text", "冥想");
    EXPECT_NE(game.TextOf("MiJing/TextTime"), "10/50 (02:35:00)");
}

TEST_F(PlayTest, AForbiddenLandIsGuardedAndChallengedLayerByLayer)
{
    Drive& game = StartLateGame({.Adjust = [](Data::Player& player) { player.JinDi.ShouHuTimes = 1; }});
    game.Click("ButtonMiJing");
    game.Click("ButtonJinDi");
    game.Click("ButtonShouHu");
    // The button turns into a clock. Its seconds are left out of the comparison, as they move on.
    game.Await("ButtonShouHu/Text", "00:00:");
    game.Click("ButtonBoss");
    game.Await("JinDiItem/TextCount", "65/100");
    game.Await("RewardsDialog");
    DismissDialogs();
    game.Click("ButtonNext");
    game.Await("JinDiItem/TextCount", "66/100");
    game.Await("JinDi/TextBuff", "10530");
}

}
