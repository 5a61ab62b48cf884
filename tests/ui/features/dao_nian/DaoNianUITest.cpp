/*
 * Checks the DaoNian screen: the space taken, the groups, and the dialog in which a thought is
 * turned into a spirit. The player's thoughts are set at sign-in, and the dialog is driven up to
 * its confirmation.
 */
#include "ui/features/dao_nian/DaoNianUI.h"

#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using DaoNianUITest = ScreenTest;

TEST_F(DaoNianUITest, TheSpaceCountsThoughtsAlone)
{
    SignInLateGame();
    Open<DaoNianUI>();
    EXPECT_EQ(TextOf("DaoNian/TextName"), "【道念】空间【111/320】");
    EXPECT_EQ(PlainTextOf("DaoNianGroup/TextName"), "妖界·" + GetById(GameData::Instance.DaoXins, 3).Name);
    EXPECT_EQ(TextOf("DaoNianGroup/TextCount"), "35");
}

TEST_F(DaoNianUITest, OnlyThoughtsOfTheFourthGradeAndAboveYieldSpirits)
{
    // Ten of the third and ten of the fourth grade become the first two rows.
    SignInLateGame([](Player& player) {
        player.DaoGuo.AddDaoNian(2, 3, 10);
        player.DaoGuo.AddDaoNian(2, 4, 10);
    });
    Open<DaoNianUI>();
    Click("DaoNianItem");
    // The pattern has to match the whole text, so nothing may follow the last word, which stands
    // where a spirit would be named.
    EXPECT_THAT(PlainTextOf("TextMessage"),
                testing::MatchesRegex(".* 7三阶道念.* 1四阶道念.* 1三阶道念、216顿悟点、75仙缘、75道心"
                                      ".* 1三阶道果.* 1三阶道念、12顿悟点.* 【寂寞】"));
    Click("ButtonHuaLing");
    EXPECT_EQ(PlainTextOf("TextMessage"), "由于道念等级太低，把三阶道念转换为道灵将无法产生道灵，是否进行化灵？");
    // Declining sends nothing and leaves the item's dialog open, so it needs closing before the
    // next row is clicked.
    Click("ButtonNo");
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Click("ButtonClose");

    Click("DaoNianItem", 1);
    EXPECT_THAT(PlainTextOf("TextMessage"), testing::EndsWith(" 1四阶道灵"));
    Click("ButtonHuaLing");
    EXPECT_EQ(PlainTextOf("TextMessage"), "是否把四阶道念转换为道灵？转化后道念消失，道灵永久无法转为道念或者道果！");
    // Confirming closes the item's dialog too, and one of the ten is used up.
    Click("ButtonYes");
    EXPECT_FALSE(Shows("DaoNianItemDialog"));
    EXPECT_EQ(TextOf("DaoNianItem/TextCount", 1), "(9)");
}

}
