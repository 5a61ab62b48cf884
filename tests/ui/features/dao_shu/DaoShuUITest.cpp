/*
 * Checks that the screen lists an art whether the player has learned it or not, with its effect,
 * its next level and its cost. A cost that the player can't meet is shown in red and stops the
 * upgrade before a request is sent.
 */
#include "ui/features/dao_shu/DaoShuUI.h"

#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using DaoShuUITest = ScreenTest;

TEST_F(DaoShuUITest, AnArtShowsItsEffectAndCostWhetherItIsLearnedOrNot)
{
    SignInLateGame([](Player& player) {
        // Only one art is learned, yet five rows are expected. The points are one short of the 600
        // for its upgrade but cover the 150 of the last art, and merit is one short of 3.
        player.GongFa.DaoShuItems = {{GongFa::KongJian, 4}};
        player.DunWuDian = 599;
        player.GongDe = 2;
    });
    const auto shareOfUpgrade = [](double percent) {
        return Global::GetExpDisplayString(Global::GetPlayer().Exp.UpgradeExp * percent / 100, Colors::Green);
    };
    Open<DaoShuUI>();
    EXPECT_EQ(CountOf("DaoShuItem"), 5);
    EXPECT_EQ(TextOf("DaoShuItem/TextName"), Helper::GetColoredText("空间法则三阶", 3));
    EXPECT_EQ(TextOf("TextCount"), "4/30");
    EXPECT_EQ(TextOf("TextBuff"), "空间容量320，下一级 空间容量500");
    EXPECT_EQ(TextOf("TextCost"),
              "升级消耗 \r\n" + shareOfUpgrade(115) + "\r\n顿悟点 " + Helper::GetColoredText(600, Colors::Red));

    // The soul art alone costs merit.
    EXPECT_EQ(TextOf("TextCount", 4), "0/60");
    EXPECT_EQ(TextOf("TextBuff", 4), "神魂强度0，下一级 神魂强度1");
    EXPECT_EQ(TextOf("TextCost", 4), "升级消耗 \r\n" + shareOfUpgrade(26) + "\r\n顿悟点 " +
                                         Helper::GetColoredText(150, Colors::Green) + "\r\n功德 " +
                                         Helper::GetColoredText(3, Colors::Red));

    // This is the first row, where 599 of 600 points must be refused.
    Click("ButtonAction");
    EXPECT_THAT(TakePopups(), ElementsAre("顿悟点不足，请潜心修炼"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

}
