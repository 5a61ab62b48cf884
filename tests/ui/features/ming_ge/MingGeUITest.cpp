/*
 * Exercises the grids, summaries and forges of MingGeUI, the grid list of MingGeContainerUI and
 * the static text builder of MingGeBuffItemUI. Accounts are shaped in the sign-in callback, before
 * a screen reads them, and the forge cases then feed server answers by hand. TakeRequests and
 * TakePopups are called to drop what earlier steps left, so that an expectation covers just the
 * steps after it. Refusals are proved by an empty request list as well as by their message.
 */
#include "ui/features/ming_ge/MingGeUI.h"

#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"
#include "ui/features/ming_ge/MingGeBuffItemUI.h"
#include "ui/features/ming_ge/MingGeContainerUI.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

class MingGeUITest : public ScreenTest
{
protected:
    /// The late-game account's grid of grade 5 at location 7, the first of the list.
    static MingGeItem& FirstGrid(Player& player) { return *GetById(player.MingGe.Items, 7)->Items.front(); }
};

TEST_F(MingGeUITest, ASummaryBreaksAfterItsFourthName)
{
    const std::pair<int, const char*> cases[] = {
        {0, "暂无命魂"},
        {3, "神界·15|仙界·14|妖界·13"},
        {4, "神界·15|仙界·14|妖界·13|灵界·12\r\n"},
        {5, "神界·15|仙界·14|妖界·13|灵界·12\r\n修真界·11"},
    };
    for (const auto& entry : cases)
    {
        SignInEarlyGame([&](Player& player) {
            // Locations are added from 5 downwards, so entry.first is the number of names in the
            // summary. The two grades of a location are summed: location 5 holds 10 + 5 and reads
            // 15, location 4 holds 10 + 4 and reads 14. The break follows the fourth name even
            // when no fifth comes after it.
            for (int location = 5; location > 5 - entry.first; --location)
            {
                player.MingGe.AddMingHun(location, 1, 10);
                player.MingGe.AddMingHun(location, 2, location);
            }
        });
        Open<MingGeUI>();
        EXPECT_EQ(PlainTextOf("TextMingHunSummary"), entry.second);
        EXPECT_EQ(TextOf("TextMingGeSummary"), "暂无激活命格");
    }
}

TEST_F(MingGeUITest, TheSummariesFollowWhatIsDoneToTheGrids)
{
    SignInLateGame();
    Open<MingGeUI>();
    EXPECT_THAT(PlainTextOf("TextMingGeSummary"), testing::MatchesRegex("[^|]+·5\\|[^|]+·6"));
    // Opens the first grid, whose buttons the following steps press. Ascending it turns the first
    // summary entry from 5 into 6 and halves the progress of its abilities.
    Click("ButtonMingGe");
    Click("ButtonShengJie");
    EXPECT_EQ(PlainTextOf("TextMessage"), "是否消耗5个五阶命魂升阶当前命格？升阶后所有能力进度将减半");
    Click("ButtonYes");
    EXPECT_EQ(TextOf("MingGeBuffItem/TextCount"), "进度50/100");
    EXPECT_THAT(PlainTextOf("TextMingGeSummary"), testing::MatchesRegex("[^|]+·6\\|[^|]+·6"));

    // Melting removes the grid that has just ascended, so its entry leaves the summary and the
    // other grade 6 entry remains alone.
    Click("ButtonRongLian");
    Click("ButtonYes");
    EXPECT_EQ(CountOf("MingGeItem"), 2);
    EXPECT_THAT(PlainTextOf("TextMingGeSummary"), testing::MatchesRegex("[^|]+·6"));
    EXPECT_EQ(PlainTextOf("TextMingHunSummary"), "幽冥界·41|星辰界·33");
}

TEST_F(MingGeUITest, AForgeIsRefusedWhereARequirementIsOpen)
{
    SignInLateGame();
    Open<MingGeUI>();
    TakeRequests();
    EXPECT_EQ(TextOf("MingGeMainItem/TextItemCount", 1), "2/3");
    EXPECT_THAT(TextOf("MingGeMainItem/TextBuff", 2),
                testing::StartsWith(Helper::GetColoredText("大道圆满", Colors::Green) + "\r\n" +
                                    Helper::GetColoredText("福地探索完成", Colors::Red)));
    // The third location has one requirement met, in green, and one open, in red. The open one
    // must stop the click on the client, so a popup appears and no request goes out.
    Click("ButtonAction", 2);
    EXPECT_EQ(TextOf("PopupMessage/Text"), "福地未探索完成");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(MingGeUITest, ALocationWithoutItsRowIsLoggedAndTheOthersWork)
{
    SignInLateGame([](Player& player) {
        auto& locations = player.MingGe.Items;
        // The unknown location goes to the front so that a failure in its row would come before
        // all the real ones. It still occupies a row, which moves the others down by one: the 2/3
        // that stands at index 1 for the unchanged account is read at index 2 here.
        locations.insert(locations.begin(), std::make_shared<MingGeMainItem>(MingGeMainItem{.Id = 999}));
    });
    Open<MingGeUI>();
    EXPECT_THAT(TakeLog(), testing::Contains(HasSubstr("MingGeMainItemUI.start() Missing id 999")));
    EXPECT_THAT(TakeRequests(), ElementsAre("110"));
    EXPECT_EQ(TextOf("MingGeMainItem/TextItemCount", 2), "2/3");
    Click("ButtonAction", 2);
    EXPECT_THAT(TakeRequests(), ElementsAre("108 Id=8"));
}

TEST_F(MingGeUITest, AnAutomaticRunIsAsLongAsTheAllowanceAndTheArtPermit)
{
    SignInLateGame([](Player& player) { player.MingGe.AutoZhuZaoStatus = true; });
    Open<MingGeUI>();
    EXPECT_EQ(TextOf("ButtonAuto/Text"), "关闭自动");
    // This is the live player, changed after the screen has opened. The delivery inside the loop
    // is what brings the row's count up to date.
    Player& player = Global::GetPlayer();
    // Location 7 allows one forge for every 70 points of dao heart, and the art eight in a run.
    player.DaoXin.TotalCount = 769;
    // 769 points allow 10 forges, the remainder being dropped. With 1 used, 9 are left and the art
    // cuts the run to 8; with 7 used, the 3 left are the tighter bound.
    for (const auto& [used, count] : {std::pair{1, "8"}, {7, "3"}})
    {
        Deliver(ResponseType::ZhuZaoMingGeUpdate, {.Id = 7, .ValueInt32 = used});
        Click("ButtonAction");
        EXPECT_EQ(TextOf("MingGeMainItem/TextCount"), fmt::format("{}/10", used));
        EXPECT_EQ(PlainTextOf("TextMessage"),
                  fmt::format("自动铸造命格{}次，仅保留一个最高阶命格，其他命格自动转化为命魂", count));
        // Declining closes the question without starting a run, so the next pass begins from the
        // same state.
        Click("ButtonNo");
    }
}

TEST_F(MingGeUITest, TheForgeCountsDownItsRunAndThenAsksAgain)
{
    // The test account flag, the arts and the lands are taken away so that the countdown rests on
    // the plain forge time the expectations are computed from.
    SignInLateGame([](Player& player) {
        player.IsTestGroup = false;
        player.GongFa.DaoShuItems.clear();
        player.JinDi.Items.clear();
    });
    Open<MingGeUI>();
    ServerRuns = false;
    Player& player = Global::GetPlayer();
    // Delivers a forge that starts at this moment and returns the text of the first location's
    // button. An automatic run lasts for all its forges: 3 × 90 = 270 seconds, read as 00:04:29
    // once the first second has begun. A manual one ignores the number and lasts a single forge,
    // 00:01:29. An automatic run of 0 forges shows no countdown at all.
    const auto forge = [&](bool automatic, int times) {
        player.MingGe.AutoZhuZaoStatus = automatic;
        player.TimeBuff = 1;
        Deliver(ResponseType::ZhuZaoMingGeStatus,
                {.Id = 7, .ValueInt32 = times, .ValueInt64 = Utility::GetTimestamp()});
        Settle();
        return TextOf("ButtonAction/Text");
    };
    // One forge takes 90 seconds here.
    EXPECT_EQ(forge(true, 3), "00:04:29");
    EXPECT_EQ(TextOf("ButtonAction/Text", 1), "铸造");
    Shot("MingGeUI-forging");
    EXPECT_EQ(forge(true, 0), "铸造");
    Wait(2s);
    EXPECT_EQ(TextOf("ButtonAction/Text"), "铸造");

    EXPECT_EQ(forge(false, 3), "00:01:29");
    // Drops the earlier requests, so the 110 expected below can only come from the countdown
    // reaching its end.
    TakeRequests();
    Clock.Advance(90s);
    Wait(2s);
    EXPECT_THAT(TakeRequests(), testing::Contains("110"));
}

TEST_F(MingGeUITest, TemperingShowsItsProgressAndWhatCanNoLongerBePaid)
{
    SignInLateGame([](Player& player) {
        // 50 + 8 × 7 + 11 × 5 − 56 points, for one tempering.
        player.DunWuDian = 105;
        // One step short of the full 100, so a single tempering completes this buff and its button
        // disappears.
        FirstGrid(player).BuffItems.at(1)->Progress = 99;
    });
    Open<MingGeContainerUI>();
    Relogin();
    EXPECT_THAT(TextOf("TextCost"), HasSubstr(Helper::GetColoredText(105, Colors::Green) + "顿悟点"));
    // Counted after the relogin, because the comparison needs the number of buttons in the rows as
    // they stand just before the click.
    const std::size_t buttons = CountOf("ButtonCuiLian");
    Click("ButtonCuiLian");
    EXPECT_EQ(TextOf("MingGeBuffItem/TextCount", 1), "进度100/100");
    EXPECT_EQ(CountOf("ButtonCuiLian"), buttons - 1);
    // A grid's cost follows the points at the grid's own next redraw, as when the list is opened again.
    Open<MingGeContainerUI>();
    EXPECT_THAT(TextOf("TextCost"), HasSubstr(Helper::GetColoredText(105, Colors::Red) + "顿悟点"));
}

TEST_F(MingGeUITest, ARecastIsCheckedOnlyOnceItIsConfirmedAndTheTopGradeCannotAscend)
{
    SignInLateGame([](Player& player) {
        // One point less than the 11 that a grid recast twice asks for. The question is shown
        // regardless, and the shortage is reported only after Yes, without a request.
        player.GongDe = 10;
        // Grade 9 is the top, so of the three grids only the other two offer to ascend.
        FirstGrid(player).Quality = 9;
        FirstGrid(player).ChongZhuTimes = 2;
    });
    Open<MingGeContainerUI>();
    EXPECT_EQ(CountOf("ButtonShengJie"), 2);
    Click("ButtonChongZhu");
    EXPECT_EQ(PlainTextOf("TextMessage"), "是否消耗11功德重铸？重铸后加成属性将随机改变");
    EXPECT_THAT(TakePopups(), IsEmpty());
    Click("ButtonYes");
    EXPECT_THAT(TakePopups(), ElementsAre(HasSubstr("功德")));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST(MingGeBuffItemUITest, AmountsAreWholeAndFactorsArePercentages)
{
    // Amounts are cut rather than rounded, 40.5 to 40 and 12.99 to 12, but 12.999 is near enough
    // to the next whole number to give 13. Factors keep up to two decimals, and the exact tie
    // 0.125 becomes 0.12. Type 7 has no name, so just the percentage is left.
    const std::tuple<int, double, const char*> cases[] = {
        {1, 1.5, "修为速度+1.5%"}, {2, 12.999, "道心+13"}, {3, 12.99, "仙缘+12"}, {4, 0.125, "时间流速+0.12%"},
        {5, 2, "悟性+2"},          {6, 40.5, "道音+40"},   {7, 3, "+3%"},
    };
    for (const auto& [type, buff, text] : cases)
        EXPECT_EQ(MingGeBuffItemUI::BuildDescription({.BuffType = BuffType{type}, .Buff = buff}), text);
}

}
