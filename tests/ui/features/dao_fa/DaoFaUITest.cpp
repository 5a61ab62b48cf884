/*
 * Signs in a prepared player, opens the screen that lists the player's DaoFaItems, and checks what
 * the rows, the search bar and the ShengYan list show. Input comes from clicks, from answers
 * handed over with Deliver, or from direct edits of the client's player. Results are read back as
 * node texts, popups, requests and log lines. A node name may match several rows, so an index
 * picks one, counting from 0. Relogin is used to show that open lists take up the player's data
 * again.
 */
#include "ui/features/dao_fa/DaoFaUI.h"

#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

using DaoFaUITest = ScreenTest;

TEST_F(DaoFaUITest, ARowFollowsItsTechniquesKindAndStage)
{
    // Rows 0 to 4 follow this order: a first level, a technique without a level, a middle stage,
    // the last level of a stage, and the highest level.
    SignInLateGame([](Player& player) {
        player.GongFa.DaoFaItems.clear();
        for (const DaoFaItem& technique : {DaoFaItem{.Id = 1, .Level = 1},
                                           {.Id = 2},
                                           {.Id = 13, .Level = 6, .BigLevel = 2},
                                           {.Id = 6, .Level = 30, .BigLevel = 3},
                                           {.Id = 16, .Level = 90, .BigLevel = 9}})
            player.GongFa.DaoFaItems.push_back(std::make_shared<DaoFaItem>(technique));
    });
    Open<DaoFaUI>();
    EXPECT_EQ(TextOf("TextBuff", 0), "道法伤害+50.03%，下一级 道法伤害+50.09%");
    EXPECT_EQ(PlainTextOf("TextCost", 0), "消耗 道音4，潜能450，顿悟点16");
    EXPECT_EQ(TextOf("TextBuff", 1), "尚未学习该道法");
    EXPECT_EQ(TextOf("TextBuff", 2), "毒·持续减血+6.00%，下一级 毒·持续减血+6.18%");
    EXPECT_EQ(TextOf("ButtonAction/Text", 2), "升级");

    // Level 30 fills the third stage (30/30), so the button offers a breakthrough, where row 2 at
    // level 6 still offers an upgrade.
    EXPECT_EQ(TextOf("DaoFaItem/TextName", 3), Helper::GetColoredText("金锋淬体【三阶】", 3));
    EXPECT_EQ(TextOf("DaoFaItem/TextCount", 3), "30/30");
    EXPECT_THAT(TextOf("TextBuff", 3), testing::StartsWith("攻击+"));
    EXPECT_EQ(TextOf("ButtonAction/Text", 3), "突破");

    // Five rows but four buttons: the row at level 90 has none, and its cost text says that it is
    // fully levelled.
    EXPECT_EQ(CountOf("ButtonAction"), 4);
    EXPECT_EQ(TextOf("TextCost", 4), Helper::GetColoredText("已满级", Colors::Green));
}

TEST_F(DaoFaUITest, ASearchRunsItsBarAndAddsTheTechniqueThatItFinds)
{
    SignInLateGame();
    Open<DaoFaUI>();
    EXPECT_FALSE(Shows("DaoFa/ProgressBar"));
    Click("ButtonXunDao");
    EXPECT_TRUE(Shows("DaoFa/ProgressBar/ImageBg"));
    Shot("DaoFaUI-seeking");
    // Drops the request of the first click, so that the list read after the wait proves that the
    // refused second click sent nothing and the end of the bar sent "85".
    TakeRequests();
    Click("ButtonXunDao");
    EXPECT_THAT(TakePopups(), testing::Contains("正在寻道中！请稍后尝试"));

    Wait(5s);
    EXPECT_THAT(TakeRequests(), ElementsAre("85"));
    EXPECT_FALSE(Shows("DaoFa/ProgressBar"));
    EXPECT_THAT(TextOf("ButtonXunDao/TextCount"), testing::StartsWith("(1/"));
    EXPECT_EQ(CountOf("DaoFaItem"), 13);
    EXPECT_EQ(TextOf("TextBuff"), "尚未学习该道法");
}

TEST_F(DaoFaUITest, ASearchThatBringsOnlyPointsShowsThem)
{
    SignInLateGame();
    Open<DaoFaUI>();
    Deliver(ResponseType::DaoFa, {.Count = 25});
    Settle();
    EXPECT_EQ(TextOf("TextDaoFa"), "12/20(12700/50700)");
}

TEST_F(DaoFaUITest, TheHolyWordsNeedTheirArt)
{
    SignInLateGame([](Player& player) { player.GongFa.DaoShuItems.clear(); });
    Open<DaoFaUI>();
    Click("ButtonShengYan");
    EXPECT_THAT(TakePopups(), ElementsAre("暂无圣言术，请先学习圣言术"));
    EXPECT_FALSE(Shows("ButtonShengYan"));
    EXPECT_FALSE(Shows("ShengYan"));
}

TEST_F(DaoFaUITest, AReloginListsTheTechniqueWhoseFindingWasLost)
{
    SignInLateGame();
    // Taken from the client's list after sign-in, so 11 rows show although the server still knows
    // 12; Relogin has to bring the twelfth back.
    Global::GetPlayer().GongFa.DaoFaItems.pop_back();
    Open<DaoFaUI>();
    EXPECT_EQ(CountOf("DaoFaItem"), 11);
    Click("ButtonShengYan");
    // The second list is open during the relogin and must grow as well. Comparing with the earlier
    // count avoids fixing its size here.
    const std::size_t ordered = CountOf("ShengYanItem");
    Relogin();
    EXPECT_EQ(CountOf("ShengYanItem"), ordered + 1);
    EXPECT_EQ(CountOf("DaoFaItem"), 12);
}

TEST_F(DaoFaUITest, RowsOutliveAReloginAndOneWhoseTechniqueIsGoneFailsAlone)
{
    SignInLateGame();
    Open<DaoFaUI>();
    Relogin();
    // Fetched after Relogin, so that the erase works on the list the client holds now. The row of
    // the erased technique stays on screen, and pressing its button logs just one line.
    auto& techniques = Global::GetPlayer().GongFa.DaoFaItems;
    techniques.erase(techniques.begin());
    Click("ButtonAction", 1);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("DaoFaItemUI.update() Missing id 19")));
    EXPECT_EQ(TextOf("DaoFaItem/TextCount", 1), "1/10");
}

}
