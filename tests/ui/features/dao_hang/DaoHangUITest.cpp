/*
 * Checks the rows of DaoHangItems: the preview of cost, time and gain, the limit on the number
 * typed in, and the request that starts a run. OpenWith prepares the player and drops the requests
 * made so far, so each test sees its own alone. The end of a run is not waited for but delivered
 * as server answers.
 */
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

class DaoHangUITest : public ScreenTest
{
protected:
    /// With ten points of dao heart, and as much dao path as is usual at the level, which leaves gains unscaled.
    void OpenWith(std::vector<DaoHangItem> items)
    {
        SignInEarlyGame([&](Player& player) {
            player.Level = 101;
            player.DaoXin.TotalRequestedCount = 10;
            player.DaoHang.Count = Helper::GetBaseDaoHang(101, false);
            for (const DaoHangItem& item : items)
                player.DaoHang.Items.push_back(std::make_shared<DaoHangItem>(item));
        });
        Click("ButtonDaoHang");
        TakeRequests();
    }
};

TEST_F(DaoHangUITest, ThePreviewGrowsDearerAndPoorerWithEveryTurn)
{
    OpenWith({{.Id = 1}, {.Id = 2, .Turns = 3}, {.Id = 3, .Turns = 20}});
    // Builds the expected preview, with the cost given as a multiple of the player's Exp.Speed.
    const auto preview = [](double ticks, std::string_view seconds, std::string_view gain) {
        return fmt::format("消耗修为{}，耗时{}秒\n获得道行{}点",
                           Global::GetExpDisplayString(Global::Player->Exp.Speed * ticks, ""), seconds, gain);
    };
    // Only row 1 asks for three at once, so its figures are sums: each one comes to 48 ticks, 2.5
    // seconds and a gain of 1400-2800.
    Type("InputField", "3", 1);
    EXPECT_EQ(PlainTextOf("TextCount", 0), "道心清明");
    EXPECT_EQ(PlainTextOf("TextBuff", 0), preview(0, "2", "1000-2000"));
    EXPECT_EQ(TextOf("TextCount", 1), "道心涣散+3");
    EXPECT_EQ(PlainTextOf("TextBuff", 1), preview(144, "7.5", "4200-8400"));
    EXPECT_EQ(PlainTextOf("TextBuff", 2), preview(120, "3", "900-1800"));
}

TEST_F(DaoHangUITest, TheSelectorNeverOffersMoreThanIsLeftToSpend)
{
    OpenWith({{.Id = 1, .Count = 4}});
    // Of ten points four are spent, so 99 is cut down to 6. At 2 seconds each that makes 12, and
    // the countdown already reads 11.
    Type("InputField", "99");
    Click("ButtonWuDao");
    EXPECT_THAT(TakeRequests(), ElementsAre("46 Id=1 Count=6"));
    EXPECT_EQ(TextOf("ButtonWuDao/Text"), "00:00:11");
    EXPECT_EQ(TextOf("TextWuDao"), "1/1");

    // The first answer ends the run and the second sets the item to 10. With no points left,
    // neither the start button nor a raised number may lead to a request.
    Deliver(ResponseType::DaoHangStatus, {.Id = 0});
    Deliver(ResponseType::DaoHangItemStatus, {.Id = 1, .ValueInt32 = 10, .ValueInt64 = 0});
    Settle();
    EXPECT_EQ(TextOf("ButtonWuDao/Text"), "悟道");
    EXPECT_EQ(TextOf("TextLevel"), "10/10");
    Click("ButtonWuDao");
    Click("ButtonIncrease");
    Click("ButtonWuDao");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(DaoHangUITest, AnItemWithoutItsRowsIsLoggedAndLeavesTheOthersWorking)
{
    // The broken item comes first, so the row behind it has to survive the failure. Each also
    // accepts an empty list, hence the separate check that something was logged.
    OpenWith({{.Id = 99}, {.Id = 1}});
    EXPECT_THAT(TakeLog(), testing::AllOf(testing::Not(IsEmpty()), testing::Each(HasSubstr("DaoHangItemUI."))));
    Click("ButtonWuDao", 1);
    EXPECT_THAT(TakeRequests(), ElementsAre("46 Id=1 Count=1"));
}

}
