/*
 * Checks how MingHunUI groups and lists its stacks, and how the dialog opened from a stack
 * previews, refuses and confirms an operation. The account is given exact stacks beforehand, so
 * that totals and costs can be worked out by hand. Refused and cancelled operations must send no
 * request.
 */
#include "ui/features/ming_hun/MingHunUI.h"

#include "tests/support/ScreenTest.h"
#include "ui/features/stacks/GradeName.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

using MingHunUITest = ScreenTest;

TEST_F(MingHunUITest, GroupsAndGradesAscendAndLeaveOutWhatIsEmptyOrUnknown)
{
    SignInEarlyGame([](Player& player) {
        // The header counts everything: 4 + 100 + 6 and the 7 added below make 117. The group of
        // location 5 counts only known grades, 4 + 6 = 10, leaving out the 100 of grade 11.
        // Location 2 keeps its group although it is empty, 999 gets none, and the empty grade 3
        // gets no row.
        for (const auto& [location, quality, count] :
             {std::array{5, 10, 4}, {5, 11, 100}, {5, 3, 0}, {5, 2, 6}, {2, 1, 0}, {999, 1, 0}})
            player.MingGe.AddMingHun(location, quality, count);
        player.DaoGuo.AddDaoNian(1, 1, 7);
    });
    Open<MingHunUI>();
    EXPECT_EQ(TextOf("MingHun/TextName"), "【命魂】空间【117/0】");
    EXPECT_EQ(CountOf("MingHunGroup"), 2);
    EXPECT_EQ(PlainTextOf("MingHunGroup/TextName"), "灵界");
    EXPECT_EQ(TextOf("MingHunGroup/TextCount"), "0");
    EXPECT_EQ(TextOf("MingHunGroup/TextCount", 1), "10");
    EXPECT_EQ(CountOf("MingHunItem"), 2);
    EXPECT_EQ(PlainTextOf("MingHunItem/TextName"), "二阶命魂");
    EXPECT_EQ(TextOf("MingHunItem/TextCount"), "(6)");
    EXPECT_EQ(GetGradeName(11, "命魂"), Helper::GetColoredText("11阶命魂", GameData::Instance.DaoGuos.back().ColorId));
}

TEST_F(MingHunUITest, ThePreviewFollowsTheNumberAndARefusalKeepsTheDialog)
{
    SignInEarlyGame([](Player& player) {
        // Exactly the price of three melts at 156 each, so the points show green. The 8 stones
        // fall one short of 3 × 3 = 9 and show red.
        player.DunWuDian = 468;
        player.MingGe.AddMingHun(5, 2, 8);
    });
    Open<MingHunUI>();
    Click("MingHunItem");
    EXPECT_EQ(PlainTextOf("TextMingHun"), "【二阶命魂】8");
    Type("InputField", "3");
    EXPECT_THAT(PlainTextOf("TextMessage"),
                testing::MatchesRegex(".* 9二阶命魂.* 3三阶命魂.* 3二阶命魂、468顿悟点.* 3二阶命格"));
    EXPECT_THAT(TextOf("TextMessage"), HasSubstr(Helper::GetColoredText(9, Colors::Red)));
    EXPECT_THAT(TextOf("TextMessage"), HasSubstr(Helper::GetColoredText(468, Colors::Green)));

    Click("ButtonRongLian");
    EXPECT_THAT(TakePopups(), ElementsAre("熔炼失败，命魂数量不足"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
    // The field is limited to the 8 that are held.
    Type("InputField", "99");
    EXPECT_EQ(TextOf("InputField"), "8");
    Click("ButtonClose");
    EXPECT_FALSE(Shows("MingHunItemDialog"));
}

TEST_F(MingHunUITest, AFusionAsksFirstAndItsCancelKeepsTheDialog)
{
    SignInLateGame();
    Open<MingHunUI>();
    Click("MingHunItem");
    Type("InputField", "1");
    Click("ButtonRongZhu");
    EXPECT_EQ(PlainTextOf("TextMessage"), "是否把一阶命魂转换为命格？转化后命魂消失，命格属性随机！");
    Click("ButtonNo");
    EXPECT_THAT(TakePopups(), IsEmpty());
    EXPECT_THAT(TakeRequests(), IsEmpty());
    EXPECT_TRUE(Shows("MingHunItemDialog"));
}

TEST_F(MingHunUITest, AHugeCostDoesNotWrapAround)
{
    // The stack is as large as the number typed, so the input is not cut. Times 3 and times 156
    // both exceed the 32-bit range, whose upper end is 2,147,483,647.
    SignInEarlyGame([](Player& player) { player.MingGe.AddMingHun(5, 2, 2'000'000'000); });
    Open<MingHunUI>();
    Click("MingHunItem");
    Type("InputField", "2000000000");
    EXPECT_THAT(TextOf("TextMessage"), HasSubstr(Helper::GetColoredText("6000000000", Colors::Red)));
    EXPECT_THAT(TextOf("TextMessage"), HasSubstr(Helper::GetColoredText("312000000000", Colors::Red)));
}

}
