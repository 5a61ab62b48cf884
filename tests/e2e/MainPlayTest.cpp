/*
 * Adds experience through the test panel, with the total read first so that a change can be told.
 */
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

TEST_F(PlayTest, TheTestPanelAddsExperience)
{
    Drive& game = StartLateGame();
    const std::string exp = game.TextOf("PanelTotalExp/TextValue");
    game.Type("PanelExp/InputValue", "100000");
    game.Click("ButtonAddExp");
    game.AwaitChange("PanelTotalExp/TextValue", exp);
}

}
