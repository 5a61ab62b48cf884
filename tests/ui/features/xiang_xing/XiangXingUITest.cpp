/*
 * Signs in players at chosen levels, opens XiangXingUI and checks its texts, popups and requests.
 * The player is adjusted before the screen opens, so the expected numbers follow from that
 * adjustment.
 */
#include "ui/features/xiang_xing/XiangXingUI.h"

#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using XiangXingUITest = ScreenTest;

TEST_F(XiangXingUITest, TheHighestLevelGrowsWithEachLocation)
{
    // The fifth row is absent at level 500 and present at 600. Its maximum then grows by 35 a
    // step: 601 and 701 lie just past a multiple of 100 and give 70 and 105.
    for (const auto& [level, count] : {std::pair{500, "(none)"}, {600, "0/35"}, {601, "0/70"}, {701, "0/105"}})
    {
        SignInEarlyGame([level = level](Player& player) { player.Level = level; });
        Open<XiangXingUI>();
        EXPECT_EQ(TextOf("XiangXinItem/TextCount", 4), count);
    }
}

TEST_F(XiangXingUITest, ARowShowsItsRelationsBonusesAndCostAndRefusesWhatCannotBePaid)
{
    SignInLateGame([](Player& player) {
        player.XiangXing.Items[0]->Level = 4;
        // One point short of the 35 demanded, so the 35 turns red and the clicks end in a popup
        // without a request.
        player.DunWuDian = 34;
    });
    Open<XiangXingUI>();
    EXPECT_EQ(PlainTextOf("TextXiangXin"), "木相性");
    EXPECT_EQ(PlainTextOf("TextType"), "锋锐无匹，克【木】生【水】");
    // 4^1.8 is 12.126 and 5^1.8 is 18.119; the element gives 0.05 and 0.025 of that.
    EXPECT_EQ(TextOf("XiangXinItem/TextBuff"), "攻击+0.61%，暴击+0.30%\r\n下一级 攻击+0.91%，暴击+0.45%");
    EXPECT_EQ(PlainTextOf("TextCost"), "升级消耗 \r\n相性点 1\r\n仙缘 10\r\n顿悟点 35");
    EXPECT_THAT(TextOf("TextCost"), HasSubstr(Helper::GetColoredText("35", Colors::Red)));

    Click("ButtonAction");
    Click("ButtonChongZhi");
    Click("ButtonNo");
    EXPECT_THAT(TakePopups(), ElementsAre("顿悟点不足，请潜心修炼"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(XiangXingUITest, TheInformationPanelCloses)
{
    SignInLateGame();
    Open<XiangXingUI>();
    Click("ButtonInfo");
    Click("XiangXinInfo/ButtonYes");
    EXPECT_FALSE(Shows("XiangXinInfo"));
}

}
