/*
 * Checks how the equipment screen words and prices a slot by its level and its enhancement, and
 * that a slot not yet made cannot be enhanced.
 */
#include "ui/features/zhuang_bei/ZhuangBeiUI.h"

#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using ZhuangBeiUITest = ScreenTest;

TEST_F(ZhuangBeiUITest, ASlotIsMadeThenRaisedAndBreaksThroughAtEveryTenthLevel)
{
    SignInLateGame([](Player& player) {
        player.ZhuangBei = {};
        // Level 0 is still to be made, 20 is the tenth step of its rank and must break through, 21
        // is the first step of the next. The heading joins level 21 of slot 3 with the +2 of slot
        // 7.
        for (const ZhuangBeiItem& slot : {ZhuangBeiItem{1, 0, 0}, {2, 20, 0}, {3, 21, 0}, {7, 3, 2}})
            player.ZhuangBei.Items.push_back(std::make_shared<ZhuangBeiItem>(slot));
    });
    Open<ZhuangBeiUI>();
    EXPECT_EQ(PlainTextOf("TextLevel"), "仙阶·【一阶】（+2）");
    const std::pair<std::string, std::string> rows[] = {
        {"灵阶【无】", "炼制"}, {"妖阶【十阶】", "突破"}, {"仙阶【一阶】", "升阶"}};
    for (std::size_t row = 0; const auto& [name, action] : rows)
    {
        EXPECT_EQ(PlainTextOf("ZhuangBeiItem/TextName", row), name);
        EXPECT_EQ(TextOf("ButtonUpgrade/Text", row++), action);
    }
    EXPECT_EQ(TextOf("TextBuff", 0), "无加成，下一级 攻击+42 \r\n无加成，下一级 强化+10.00%");
    EXPECT_EQ(TextOf("TextCount", 3), "+2");
    // Each enhancement multiplies by 1.1: 1.1^2 - 1 is 21% and 1.1^3 - 1 is 33.1%.
    EXPECT_EQ(TextOf("TextBuff", 3), "闪避+74，下一级 闪避+100 \r\n强化+21.00%，下一级 强化+33.10%");
    EXPECT_EQ(PlainTextOf("TextCost", 3), "升阶消耗 器灵194，顿悟点4\n强化消耗 强化石98，顿悟点36");

    Click("ButtonEnhance");
    EXPECT_THAT(TakePopups(), ElementsAre("尚未炼制该装备，无法强化，请先炼制该装备"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(ZhuangBeiUITest, ANewPlayerHasNoEquipment)
{
    SignInEarlyGame();
    Open<ZhuangBeiUI>();
    EXPECT_EQ(TextOf("TextLevel"), "无装备");
}

}
