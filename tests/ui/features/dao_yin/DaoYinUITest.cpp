/*
 * Checks which lands the DaoYin screen lists, how many runs the player's sounds pay for, and which
 * request the progress bar sends at its end. OpenWith sets the total of sounds and the lands,
 * opens the screen and drops earlier requests. Two different tasks use the same bar, so the last
 * test ends one and starts the other through delivered answers.
 */
#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

class DaoYinUITest : public ScreenTest
{
protected:
    void OpenWith(int daoYin, std::vector<XianYuanItem> lands)
    {
        SignInEarlyGame([&](Player& player) {
            player.Level = 701;
            player.DaoYin.TotalDaoYin = daoYin;
            for (XianYuanItem& land : lands)
                player.XianYuan.Items.push_back(std::make_shared<XianYuanItem>(std::move(land)));
        });
        Click("ButtonDaoYin");
        TakeRequests();
    }
};

TEST_F(DaoYinUITest, TheListHoldsTheFullHighLandsUpToTheFirstThatNeedsMoreSounds)
{
    // Land 6 is full but too low, and land 8 has only 9 of 10. Land 7 is listed, and land 9 is the
    // first to need more than the 90 sounds, so it ends the list and the full land 10 stays out.
    OpenWith(90, {{.Id = 6, .MadeItems = 10},
                  {.Id = 7, .MadeItems = 10},
                  {.Id = 8, .MadeItems = 9},
                  {.Id = 9, .MadeItems = 10, .QianNengTimes = 1},
                  {.Id = 10, .MadeItems = 10}});
    ASSERT_EQ(CountOf("DaoYinItem"), 2);
    EXPECT_EQ(TextOf("TextSwapTime", 0), "次数0/1");
    EXPECT_EQ(TextOf("TextSwapTime", 1), "需要" + Helper::GetColoredText(100, Colors::Red) + "道音");
    EXPECT_EQ(TextOf("InputField", 1), "0");
}

TEST_F(DaoYinUITest, TheBarAsksForTheEndOfTheTaskThatItShows)
{
    OpenWith(200, {{.Id = 7, .MadeItems = 10}});
    // A run costs 60 sounds, so 200 pay for three and the 9 is cut down to 3: 180 sounds and 27
    // seconds, at 9 seconds a run.
    Type("InputField", "9");
    EXPECT_EQ(PlainTextOf("TextCost"), "需要道音180，耗时27秒\n获得潜能192-288");
    Click("ButtonChuangDang");
    EXPECT_EQ(TextOf("TextSwapTime"), "次数3/3");
    EXPECT_EQ(TextOf("ButtonChuangDang/Text"), "00:00:26");
    Shot("DaoYinUI-roaming");

    // The main screen's poll ends the runs before the bar does.
    ServerRuns = false;
    Deliver(ResponseType::QianNengStatus, {.Id = 0});
    Settle();
    EXPECT_FALSE(Shows("DaoYin/ProgressBar/ImageBg"));
    EXPECT_EQ(TextOf("ButtonChuangDang/Text"), "闯荡");

    // Starts the other task, of ten minutes, on the bar that the runs have left. Its end must send
    // "81", its own request, with nothing left over from the runs.
    Deliver(ResponseType::WenDaoStatus, {.Id = 1, .ValueInt32 = 0, .ValueInt64 = Utility::GetTimestamp()});
    Settle();
    EXPECT_EQ(TextOf("TextTime"), "09:59");
    TakeRequests();
    Frame(10min);
    Settle();
    EXPECT_THAT(TakeRequests(), ElementsAre("81"));
}

}
