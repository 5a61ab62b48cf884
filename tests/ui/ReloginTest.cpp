#include "host/Game.h"
#include "host/network/NetworkWrapper.h"
#include "host/services/Utility.h"
#include "host/ui/Screens.h"
#include "tests/support/Eventually.h"
#include "tests/support/OwnNetwork.h"
#include "tests/support/ScreenTest.h"
#include "tests/support/UnreliableServer.h"
#include "tools/devserver/game/NewPlayer.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

namespace
{

/// A page whose rows hold items of the player, and how the player of a relogin comes to have none of them.
struct ListOfItems
{
    std::string Page;
    std::string Row;
    LocalGame::Adjust TakeAll;
};

const ListOfItems Lists[] = {
    {"QiDaoUI", "QiDaoItem", [](Player& player) { player.XianYuan.Items.clear(); }},
    {"DaoYinUI", "DaoYinItem", [](Player& player) { player.XianYuan.Items.clear(); }},
    {"DaoHangUI", "DaoHangItem",
     [](Player& player) {
         // A great dao follows from a dao heart that is whole.
         player.DaoXin.DaoXinItems.clear();
         player.DaoHang.Items.clear();
     }},
    {"MiJingUI", "MiJingItem", [](Player& player) { player.JinDi.Items.clear(); }},
    {"ChengHaoUI", "ChengHaoItem", [](Player& player) { player.ChengHao.ChengHaos.clear(); }},
    {"TianFuUI", "TianFuItem",
     [](Player& player) {
         player.ZhongZu.Id = 0;
         player.TianFu = {};
     }},
};

/// A page whose rows always stand, one for each slot or place, and what one row shows of a relogin's player.
struct ListOfSlots
{
    std::string Page;
    std::string Label;
    LocalGame::Adjust Change;
    std::string Shown;
};

const ListOfSlots Slots[] = {
    {"ZhuangBeiUI", "ZhuangBeiItem/TextCount",
     [](Player& player) { player.ZhuangBei.Items.front()->QiangHuaLevel = 3; }, "+3"},
    {"MingGeUI", "MingGeMainItem/TextItemCount", [](Player& player) { player.MingGe.Items.front()->Items.clear(); },
     "0/3"},
};

}

using ReloginTest = ScreenTest;

TEST_F(ReloginTest, APageListsTheItemsOfThePlayerThatAReloginBrings)
{
    for (const auto& [page, row, takeAll] : Lists)
    {
        SCOPED_TRACE(page);
        SignInLateGame();
        Open("Vantrel.Client.UI." + page);
        EXPECT_GT(CountOf(row), 0U);
        Relogin(takeAll);
        EXPECT_EQ(CountOf(row), 0U);
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

TEST_F(ReloginTest, ARowShowsTheSlotOfThePlayerThatAReloginBrings)
{
    for (const auto& [page, label, change, shown] : Slots)
    {
        SCOPED_TRACE(page);
        SignInLateGame();
        Open("Vantrel.Client.UI." + page);
        ASSERT_NE(TextOf(label), shown);
        Relogin(change);
        EXPECT_EQ(TextOf(label), shown);
        EXPECT_THAT(TakeLog(), IsEmpty());
    }
}

TEST_F(ReloginTest, APlayerWhosePathGoesSilentIsLoggedInAgainAndBackOnTheMainScreen)
{
    if (!OwnNetwork::Enter())
        return;
    // The client's timers run on the test's clock, and the system's time-out on the real one.
    const std::chrono::milliseconds acknowledgeTimeout = NetworkWrapper::AcknowledgeTimeout;
    NetworkWrapper::AcknowledgeTimeout = 200ms;
    DevServer::World world({.GetVersion = [] { return Game::Version; }});
    world.Accounts.Add("tester", "secret", DevServer::MakeNewPlayer("青玄子", 1, Utility::GetTimestamp()));
    UnreliableServer server(world);
    GoOnline([&] { server.Serve(); });
    Click("ButtonTabLogin");
    Type("LoginPanel/PanelUserName/InputFieldUserName", "tester");
    Type("LoginPanel/PanelPassowrd/InputFieldPassword", "secret");
    Click("ButtonLogin");
    ASSERT_TRUE(Shows("Main"));
    const std::shared_ptr<Player> before = Global::Player;

    OwnNetwork::Silence(server.GetClientPort());
    const Engine::Clock::SteadyTime silenced = Engine::Clock::Steady();
    // A heartbeat is sent in this time, and the server gets none of it.
    Wait(10s);
    ASSERT_TRUE(Eventually([] { return !NetworkWrapper::Connected; }));
    // Counting the real time-out, the player is back within 45 s of the silence.
    const Engine::Clock::SteadyTime deadline = silenced + 45s - acknowledgeTimeout;
    while ((Global::Player == before || Game::ShowLoadingUI) && Engine::Clock::Steady() < deadline)
        Wait(100ms);

    EXPECT_NE(Global::Player, before) << "No relogin came";
    EXPECT_LE(Engine::Clock::Steady(), deadline);
    EXPECT_TRUE(Shows("Main"));
    EXPECT_FALSE(Shows("LoadingPanel"));
    EXPECT_EQ(Global::Player->Name, "青玄子");
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("timed out")));
    NetworkWrapper::Disconnect();
    NetworkWrapper::AcknowledgeTimeout = acknowledgeTimeout;
}

}
