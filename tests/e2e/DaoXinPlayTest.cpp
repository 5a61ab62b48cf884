/*
 * Plays the screens of the dao heart, dao path and dao fruits in a late game, with each test
 * starting a game of its own. A step is a click followed by a wait for the text that it changes,
 * which also keeps the next click from coming too early. Where the new text cannot be known
 * beforehand, the old one is read first and compared. The two tests that refine through an ad
 * first take the player out of the test group.
 */
#include "data/player/Player.h"
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

namespace
{

void MakeOrdinary(Data::Player& player)
{
    player.IsTestGroup = false;
}

}

TEST_F(PlayTest, TheDaoHeartIsRefinedThroughAnAd)
{
    Drive& game = StartLateGame({.Adjust = MakeOrdinary, .AdNetwork = "CSJ"});
    game.Click("ButtonAd");
    game.Await("ButtonDaoXin/TextCount", "(0/");
    const std::string daoXin = game.TextOf("TextDaoXin");
    game.Click("ButtonDaoXin");
    game.Click("ButtonYes");
    // With an ad network set there is an ad to close before the refinement counts; the next test
    // has none and skips this click.
    game.Click("ButtonClose");
    game.Await("ButtonDaoXin/TextCount", "(1/");
    game.Await("ButtonDaoXin/Text", "00:00:");
    EXPECT_NE(game.TextOf("TextDaoXin"), daoXin);
}

TEST_F(PlayTest, ARefineWithoutAProviderEarnsMeritForTheShop)
{
    Drive& game = StartLateGame({.Adjust = MakeOrdinary});
    game.Click("ButtonAd");
    game.Click("ButtonDaoXin");
    game.Click("ButtonYes");
    game.Await("DaoXin/TextGongDe", "865");

    game.Click("ButtonShop");
    game.Click("ButtonBuyChangeName");
    // The change of name costs 200 of the 865 merit, and the screen below must show the same rest.
    game.Await("PanelGongDe/TextValue", "665");
    game.Click("ButtonReturn");
    game.Await("DaoXin/TextGongDe", "665");
}

TEST_F(PlayTest, AGreatDaoIsLearnedAndOthersAreFusedOnceAndAutomatically)
{
    Drive& game = StartLateGame();
    game.Click("ButtonAd");
    game.Await("TextTianDao", "79/");
    game.Click("ButtonAction");
    game.Await("TextTianDao", "80/");

    game.Click("ButtonRongHe");
    game.Await("ShiDaoRewards", "道果");
    game.Click("ButtonYes");
    EXPECT_THAT(game.TextOf("TextRongHeCount"), testing::StartsWith("1/"));

    game.Click("ButtonAutoStatus");
    game.Click("ButtonYes");
    game.Click("ButtonAutoRongHe");
    game.Click("ButtonYes");
    // These rewards name thoughts where the single fusion's named a fruit, so the wait cannot be
    // met by the earlier dialog. Eight more fusions then bring the count from 1 to 9.
    game.Await("ShiDaoRewards", "道念");
    EXPECT_THAT(game.TextOf("TextRongHeCount"), testing::StartsWith("9/"));
}

TEST_F(PlayTest, ComprehensionLengthensTheDaoPath)
{
    Drive& game = StartLateGame();
    game.Click("ButtonDaoHang");
    game.Await("TextDaoHang", "年");
    const std::string daoHang = game.TextOf("TextDaoHang");
    game.Type("DaoHangItem/NumberSelector/InputField", "40");
    game.Click("ButtonWuDao");
    game.AwaitChange("TextDaoHang", daoHang);
    game.Await("DaoHangItem/TextLevel", "40/");
}

TEST_F(PlayTest, AFruitIsRaisedActivatedReshapedRegrownDissolvedAndDevoured)
{
    Drive& game = StartLateGame();
    game.Click("ButtonDaoGuo");
    game.Await("TextDaoLing", "五阶·27");
    game.Click("ButtonAction");
    game.Await("DaoGuoItem/TextCount", "13/60");
    game.Click("ButtonUse");
    game.Await("TextDaoGuo", "·13");
    game.Click("ButtonUse");
    // The second click takes the activation back: AwaitChange waits until the label is no longer
    // the one given, and returns the new one.
    EXPECT_EQ(game.AwaitChange("ButtonUse/Text", "已激活"), "激活");

    const auto confirm = [&game](const char* button, const char* label, const char* text) {
        game.Click(button);
        game.Click("ButtonYes");
        game.Await(label, text);
    };
    // Reshaping and regrowing lower the number after the grade by six each, from 27 to 21 to 15.
    // Dissolving and devouring are followed by the count of fruits instead.
    confirm("ButtonSuDao", "TextDaoLing", "五阶·21");
    confirm("ButtonYuDao", "TextDaoLing", "五阶·15");
    confirm("ButtonHuaDao", "TextDaoGuoCount", "【9/");
    confirm("ButtonSell", "TextDaoGuoCount", "【8/");
    EXPECT_EQ(game.Find("DaoGuoItem").size(), 8);
}

}
