/*
 * Checks which techniques ShengYanUI lists, how they may be reordered, and how the limited holy
 * words are shared among them. Both cases start from the same arrangement, which replaces the
 * account's own techniques. Activating a technique reserves its cost times its uses, and
 * deactivating it gives those words back.
 */
#include "ui/features/sheng_yan/ShengYanUI.h"

#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using ShengYanUITest = ScreenTest;

namespace
{

/// Ten holy words, of which the first technique holds three.
void Arrange(Player& player)
{
    // Level 5 of this art gives the ten words. The techniques are pushed out of order, so the list
    // has to sort by OrderId, and not all five may appear: Id 3 is given no level.
    player.GongFa.DaoShuItems = {{GongFa::ShengYan, 5}};
    player.GongFa.MaxShengYanOrder = 0;
    player.GongFa.DaoFaItems.clear();
    for (const DaoFaItem& technique : std::initializer_list<DaoFaItem>{
             {.Id = 2, .Level = 4, .OrderId = 5},
             {.Id = 6, .Level = 9, .OrderId = 3},
             {.Id = 3, .OrderId = 2},
             {.Id = 14, .Level = 2, .OrderId = 1},
             {.Id = 1, .Level = 1, .IsActive = true, .OrderId = 0, .ShengYanCount = 3},
         })
        player.GongFa.DaoFaItems.push_back(std::make_shared<DaoFaItem>(technique));
}

}

TEST_F(ShengYanUITest, TheLearnedTechniquesThatAreNotPassiveStandInTheirOrder)
{
    SignInLateGame(Arrange);
    Open<ShengYanUI>();
    EXPECT_EQ(TextOf("TextDaoFa"), "5");
    ASSERT_EQ(CountOf("ShengYanItem"), 3);
    EXPECT_EQ(PlainTextOf("ShengYanItem/TextName", 0), "庚金剑气【一阶】");
    EXPECT_EQ(PlainTextOf("ShengYanItem/TextName", 1), "炎狱囚笼【一阶】");
    EXPECT_THAT(TextOf("TextDescription", 0), testing::EndsWith("消耗1圣言"));
    EXPECT_THAT(TextOf("TextDescription", 1), testing::EndsWith("消耗3圣言【禁】"));

    // The active one stays where it is, the first cannot rise and the last cannot sink.
    ASSERT_EQ(CountOf("ButtonUp"), 1);
    ASSERT_EQ(CountOf("ButtonDown"), 1);
    Click("ButtonDown");
    EXPECT_THAT(TakeRequests(), ElementsAre("88 Id=14 Count=-1"));
    EXPECT_EQ(CountOf("ButtonUp"), 2);
}

TEST_F(ShengYanUITest, TheFreeWordsBoundTheUses)
{
    SignInLateGame(Arrange);
    Open<ShengYanUI>();
    EXPECT_EQ(TextOf("TextShengYan"), "3/10");
    EXPECT_EQ(TextOf("TextUsedCount", 0), "使用次数【3】");
    EXPECT_EQ(CountOf("NumberSelector"), 2);

    // Row 0 is active and has no selector, so the first input field belongs to row 1. An empty
    // field counts as less than one use.
    Type("InputField", "");
    Click("ButtonAction", 1);
    EXPECT_THAT(TakePopups(), ElementsAre("使用道法次数小于1，不能激活"));
    EXPECT_THAT(TakeRequests(), IsEmpty());

    // Of the ten words 3 are taken, and 7 free ones at 3 each allow 7 / 3 = 2 uses. The 9 is
    // therefore cut to 2, which brings the total to 3 + 6 = 9.
    Type("InputField", "9");
    Click("ButtonAction", 1);
    EXPECT_EQ(TextOf("TextUsedCount", 1), "使用次数【2】");
    EXPECT_EQ(TextOf("ButtonAction/Text", 1), "已激活");
    EXPECT_EQ(TextOf("TextShengYan"), "9/10");

    // Switching the first technique off releases its 3 words and leaves the 6 of the second.
    Click("ButtonAction", 0);
    EXPECT_EQ(TextOf("TextUsedCount", 0), "使用次数");
    EXPECT_EQ(TextOf("ButtonAction/Text", 0), "激活");
    EXPECT_EQ(TextOf("TextShengYan"), "6/10");
}

}
