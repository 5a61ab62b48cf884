/*
 * Follows a new player from registration through the first upgrade, practice, ranking and change
 * of name to a second login. The stored character is changed between registering and logging in,
 * to reach the practice screen without the wait. The last part logs out and in again and looks for
 * the name, level, log and practice count once more.
 */
#include "data/player/Player.h"
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

TEST_F(PlayTest, ANewPlayerRegistersPractisesAndFindsTheProgressKept)
{
    Drive& game = Start();
    game.Click("ButtonTabRegister");
    game.Type("RegisterPanel/PanelUserName/InputFieldUserName", "novice");
    game.Type("RegisterPanel/PanelPassowrd/InputFieldPassword", "first");
    game.Type("InputFieldPassword2", "first");
    game.Type("InputFieldPlayerName", "小道童");
    game.Click("ButtonRegister");
    game.Await("LoginPanel/PanelUserName/InputFieldUserName", "novice");

    // Skips the minutes before the practice screen opens, and grants a change of name.
    ChangeCharacter("novice", [](Data::Player& player) {
        player.Level = player.Exp.Level = 10;
        player.GongDeChangeNameCount = 1;
        player.Restore();
        // Set last, from the UpgradeExp that stands after Restore. Five times the need is ample
        // for the one upgrade from level 10 to 11.
        player.Exp.CurrentExp = player.Exp.UpgradeExp * 5;
    });
    game.Click("ButtonLogin");
    game.Await("Main/TextName", "小道童");
    DismissDialogs();
    // Nothing is clicked here: the total has to grow by itself.
    game.AwaitChange("PanelTotalExp/TextValue", game.TextOf("PanelTotalExp/TextValue"));

    game.Click("ButtonUpgrade");
    game.Await("Main/TextLevel", "练气·一阶");
    DismissDialogs();

    game.Click("ButtonPractice");
    game.Click("ButtonLianDan");
    game.Await("ContentItem/TextCount", "0/10");
    game.Click("ButtonAction");
    game.Await("ContentItem/TextCount", "1/10");
    game.Click("PracticeFeature/ButtonReturn");
    game.Click("Practice/ButtonReturn");

    game.Click("ButtonRanking");
    game.Await("RankingItem/TextName", "小道童");
    game.Click("ButtonReturn");

    game.Click("ButtonPractice");
    game.Click("ButtonSetting");
    game.Type("InputFieldUserName", "青玄子");
    game.Click("ButtonUpdateUserName");
    game.Await("Main/TextName", "青玄子");
    game.Click("ButtonLogout");
    // Without this wait, the checks after the next login could be met by the old screen.
    game.AwaitGone("Main");

    game.Click("ButtonLogin");
    game.Await("Main/TextName", "青玄子");
    game.Await("Main/TextLevel", "练气·一阶");
    DismissDialogs();
    game.Click("ButtonPractice");
    game.Await("TextVantrelLog", "突破至修真界·练气境界");
    game.Click("ButtonLianDan");
    game.Await("ContentItem/TextCount", "1/10");
}

}
