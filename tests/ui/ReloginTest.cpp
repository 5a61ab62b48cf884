#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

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

}
