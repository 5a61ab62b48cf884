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

}
