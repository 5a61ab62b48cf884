/*
 * Buys with 399 GongDe and reads the panels: one purchase for 200 leaves 199, which turns the
 * other cost red and refuses both offers without a request, until the server reports more.
 */
#include "ui/shop/ShopUI.h"

#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using ShopUITest = ScreenTest;

TEST_F(ShopUITest, TheOffersFollowTheMerit)
{
    SignInEarlyGame([](Player& player) { player.GongDe = 399; });
    Open<ShopUI>();
    EXPECT_EQ(TextOf("PanelChangeName/TextCost"), "<color=#66FF66>200功德</color>");
    Click("ButtonBuyChangeZhongZu");
    EXPECT_EQ(TextOf("PanelGongDe/TextValue"), "199");
    EXPECT_EQ(TextOf("PanelChangeZhongZu/TextCount"), "1");
    EXPECT_EQ(TextOf("PanelChangeName/TextCount"), "0");
    EXPECT_EQ(TextOf("PanelChangeName/TextCost"), "<color=#FF0000>200功德</color>");

    // Drops what the accepted purchase left behind, so that the checks below see the refusals
    // alone.
    TakeRequests();
    TakePopups();
    Click("ButtonBuyChangeName");
    Click("ButtonBuyChangeZhongZu");
    EXPECT_THAT(TakePopups(), ElementsAre("功德不足", "功德不足"));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    Deliver(ResponseType::GongDe, {.ValueInt32 = 200});
    Settle();
    EXPECT_EQ(TextOf("PanelChangeZhongZu/TextCost"), "<color=#66FF66>200功德</color>");
}

}
