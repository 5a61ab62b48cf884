/*
 * Checks the list of titles, and the screen for a custom one, by the texts they show. `OpenWith`
 * puts the titles into the player's data before the list opens, and the tests then address the
 * rows by their index in that data.
 */
#include "ui/titles/ChengHaoUI.h"

#include "tests/support/ScreenTest.h"
#include "ui/titles/YuanLiUI.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

class ChengHaoUITest : public ScreenTest
{
protected:
    // At level 300 `ButtonYuanLi` is hidden, so the test that clicks it passes 301.
    void OpenWith(const ChengHao& titles, int level = 300)
    {
        SignInEarlyGame([&](Player& player) {
            player.Level = level;
            player.ChengHao = titles;
        });
        Open<ChengHaoUI>();
    }
};

TEST_F(ChengHaoUITest, ATitleShowsItsLocationOrItsUpgrades)
{
    // Each pair is a location and an id. For id 3 the location is a place counted from 0, so 2
    // reads as the third. For ids 9 and 8 it counts upgrades: 2 give +0.08% and 35 give +0.35%. Id
    // 7 shows neither.
    OpenWith({.ChengHaos = {{2, 3}, {2, 9}, {35, 8}, {4, 7}}});
    const std::array<const char*, 2> rows[] = {
        {"灵界先驱", "获得修为增加15%"},
        {"伏魔真君·2", "获得修为增加12%（+0.08%）"},
        {"百战不殆·35", "获得修为增加8%（+0.35%）"},
        {"福缘深厚", "获得修为增加5%"},
    };
    for (std::size_t i = 0; i < std::size(rows); ++i)
    {
        EXPECT_EQ(PlainTextOf("ChengHaoItem/TextName", i), rows[i][0]);
        EXPECT_EQ(TextOf("ChengHaoItem/TextBuff", i), rows[i][1]);
    }
    EXPECT_EQ(TextOf("TextDescription"), "第三位从灵界飞升的修士。");
    EXPECT_EQ(PlainTextOf("TextBuffer"), "0%  ");
    EXPECT_FALSE(Shows("ButtonYuanLi"));
}

TEST_F(ChengHaoUITest, WearingATitleRelabelsTheRowsAndChangesTheTotal)
{
    // Two rows share id 3, and only the one at location 2 is worn, so a row has to match both id
    // and location.
    OpenWith({.ActiveId = 3, .ActiveLocation = 2, .ChengHaos = {{2, 3}, {4, 3}, {2, 9}}}, 301);
    EXPECT_EQ(TextOf("ButtonActive/Text", 0), "已激活");
    EXPECT_EQ(TextOf("ButtonActive/Text", 1), "激活");
    Click("ButtonActive", 2);
    EXPECT_EQ(TextOf("ButtonActive/Text", 0), "激活");
    EXPECT_EQ(TextOf("ButtonActive/Text", 2), "已激活");
    // Id 9 at location 2 gives 12% plus 0.08%.
    EXPECT_EQ(PlainTextOf("TextBuffer"), "12.08%  ");

    Click("ButtonYuanLi");
    EXPECT_THAT(TakePopups(), ElementsAre("当前境界未开启，请潜心修炼"));
}

TEST_F(ChengHaoUITest, ATitleThatTheGameDataLacksSpoilsOnlyItsOwnRow)
{
    OpenWith({.ChengHaos = {{0, 99}, {0, 6}}});
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("ChengHaoItemUI.update() ")));
    EXPECT_EQ(PlainTextOf("ChengHaoItem/TextName", 1), "初窥门径");
}

TEST_F(ChengHaoUITest, ACustomTitleIsCheckedAndCanBeSwitchedOn)
{
    SignInLateGame();
    Open<YuanLiUI>();
    // The limit counts characters, not bytes: five are refused, while the four of 天外飞仙 pass below,
    // although they take twelve bytes in UTF-8.
    for (const char* wording : {"", "五个字称号", "天 外"})
    {
        Type("InputFieldChengHao", wording);
        Click("ButtonDingZhi");
    }
    Click("ButtonGetYuanLi");
    EXPECT_THAT(TakePopups(),
                ElementsAre("请输入称号", "称号限制在四个字符以内", "称号不能包含空格", "该功能暂时并未开启"));

    Type("InputFieldChengHao", "天外飞仙");
    Click("ButtonDingZhi");
    Click("ButtonActive");
    EXPECT_EQ(PlainTextOf("TextChengHao"), "『天外飞仙』");
    EXPECT_EQ(TextOf("ButtonActive/Text"), "已激活");
}

}
