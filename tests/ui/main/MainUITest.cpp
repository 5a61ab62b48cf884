/*
 * Signs players in to the main screen and checks what it shows, when it polls the server and how
 * it takes a relogin. Player state is changed directly through Global::GetPlayer and announced by
 * MessageCenter, or delivered as a response. Waits move the time on, so countdowns and polls are
 * checked by what is due after it.
 */
#include "host/services/Utility.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;

using MainUITest = ScreenTest;

TEST_F(MainUITest, ANewPlayerSeesOnlyTheFirstEntriesAndIsToldWhenTheyOpen)
{
    SignInEarlyGame([](Player& player) { player.Level = 10; });
    EXPECT_EQ(TextOf("Main/TextName"), "青玄子");
    for (const char* hidden : {"ButtonShiDao", "ButtonDaoYin", "ButtonDaoGuo", "ButtonDaoHang", "TestFunction"})
        EXPECT_FALSE(Shows(hidden)) << hidden;

    Click("ButtonPractice");
    Click("ButtonMiJing");
    Click("ButtonUpgrade");
    EXPECT_THAT(TakePopups(), ElementsAre("练气一阶开启", "筑基一阶开启", "当前修为不足以抵挡天劫，需潜心修炼"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(MainUITest, TheLastLevelOfALocationAsksBeforeItAscends)
{
    const auto atLevel = [](int level) {
        return [level](Player& player) {
            player.Level = level;
            player.Exp.CurrentExp = Number(1, 0, 9);
        };
    };
    SignInEarlyGame(atLevel(199));
    EXPECT_EQ(TextOf("ButtonUpgrade/Text"), "渡劫");
    Click("ButtonUpgrade");
    EXPECT_THAT(TakeRequests(), ElementsAre("4"));

    // Level 200 is the last of its location, so the click asks first and ButtonNo leaves the
    // request unsent; level 199 sent it at once.
    SignInEarlyGame(atLevel(200));
    EXPECT_EQ(TextOf("ButtonUpgrade/Text"), "飞升");
    Click("ButtonUpgrade");
    EXPECT_EQ(TextOf("TextMessage"), "即将飞升上一界，飞升后【顿悟点和修为】都会被【清空】，确定飞升吗？");
    Click("ButtonNo");
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(MainUITest, TheLevelUpButtonCountsDownThePracticeThatIsMissing)
{
    SignInEarlyGame();
    ServerRuns = false;
    // 17.5 intervals of five seconds are missing, which count as 18.
    Exp& exp = Global::GetPlayer().Exp;
    exp.UpgradeExp = exp.CurrentExp + exp.Speed * 17.5;
    // The expected times hold only for this interval: 18 of them are 90 seconds, of which the
    // label shows 89 whole ones once a moment has passed.
    ASSERT_EQ(GameData::Instance.CommonConfig.ExpInterval, 5000);
    MessageCenter::SendMessage(Messages::EXPCHANGED);
    Settle();
    EXPECT_EQ(TextOf("ButtonUpgrade/Text"), "00:01:29");
    // One second past the 90. The offer returns by the clock alone, since the server is off and no
    // experience arrives.
    Wait(91s);
    EXPECT_EQ(TextOf("ButtonUpgrade/Text"), "渡劫");
}

TEST_F(MainUITest, EachNoticeIsShownOnce)
{
    SignInEarlyGame();
    Global::OfflineMessage = "离线收益";
    Deliver(ResponseType::ServerNotice, {.Message = "今夜维护"});
    MessageCenter::SendMessage(Messages::EXPCHANGED);
    Settle();
    EXPECT_EQ(TextOf("RewardsDialog/Header/TextName"), "【天道令】");
    EXPECT_EQ(TextOf("ShiDaoRewards"), "今夜维护");
    Click("ButtonYes");
    EXPECT_EQ(TextOf("TextMessage"), "离线收益");
    Click("ButtonYes");

    Wait(6s);
    EXPECT_FALSE(Shows("ButtonYes"));
}

TEST_F(MainUITest, PollsRunWhileTheirTasksDoAndEndWithTheScreen)
{
    SignInEarlyGame();
    ServerRuns = false;
    Player& player = Global::GetPlayer();
    player.XianYuan.SweepTasks = player.DaoHang.WuDaoTasks = {VantrelTask{}};
    player.JinDi.ShouHuTask = VantrelTask{};
    // The repeated sweep message must not start a second poll: 33 goes out twice in ten seconds,
    // not four times.
    for (const auto event : {Messages::SWEEPFUDISTATUS, Messages::SWEEPFUDISTATUS, Messages::DAOHANGWUDAOSTATUS,
                             Messages::SHOUHUJINDISTATUS})
        MessageCenter::SendMessage(event);
    Wait(10s);
    EXPECT_THAT(TakeRequests(), testing::UnorderedElementsAre("33", "33", "47", "47", "65"));

    // Only the sweep poll ends. In the next five seconds 47 is due again, while 65, sent once in
    // the first ten, is not.
    player.XianYuan.SweepTasks = {};
    MessageCenter::SendMessage(Messages::SWEEPFUDISTATUS);
    Wait(5s);
    EXPECT_THAT(TakeRequests(), ElementsAre("47"));

    UIManagerAdaptor::CloseAll();
    Wait(20s);
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(MainUITest, TheLastPollForPotentialComesWhenItsTaskEnds)
{
    SignInEarlyGame();
    ServerRuns = false;
    // One repeat at location 4 takes three seconds.
    Global::GetPlayer().DaoYin.QianNengTask = VantrelTask{4, Utility::GetTimestamp(), 1};
    MessageCenter::SendMessage(Messages::QIANNENGSTATUS);
    // 100 ms before the end nothing is asked; the poll falls on the end of the three seconds.
    Wait(2900ms);
    EXPECT_THAT(TakeRequests(), IsEmpty());
    Wait(100ms);
    EXPECT_THAT(TakeRequests(), ElementsAre("83"));
}

TEST_F(MainUITest, AReloginWhoseRecordCannotBeDerivedWarnsAndTheNextOneRecovers)
{
    SignInLateGame();
    ServerRuns = false;
    const auto logIn = [this](const char* record) {
        Deliver(ResponseType::PlayerInfo, {.Id = 2, .Message = Helper::EncryptString(record)});
        Settle();
    };
    // The player cannot be derived from this record, so the login is reported as failed both in a
    // popup and in the log.
    logIn(R"({"Name": "残缺", "Level": 5000})");
    EXPECT_THAT(TakePopups(), ElementsAre(testing::StartsWith("登录失败，请重新登录")));
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("PlayerInfo")));

    // The open screen now draws a player who is only half derived.
    MessageCenter::SendMessage(Messages::CHENGHAOCHANGED);
    Settle();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("MainUI.update() ")));

    // After its failed update the screen has to draw again, and the count of 1 shows that no
    // second Main was laid over it.
    logIn(R"({"Name": "完好", "Exp": {"Level": 1}})");
    EXPECT_EQ(TextOf("Main/TextName"), "完好");
    EXPECT_EQ(CountOf("Main"), 1U);
}

TEST_F(MainUITest, ABonusLineAppearsWithItsFeaturesFirstBonus)
{
    SignInEarlyGame([](Player& player) { player.Level = 11; });
    EXPECT_FALSE(Shows("BuffItem"));
    // This answer makes the first step of the feature, and with that its line appears.
    Deliver(ResponseType::UpgradePractice, {.Id = 1, .Count = 1, .ValueInt32 = 1});
    Settle();
    EXPECT_EQ(CountOf("BuffItem"), 1U);
    EXPECT_EQ(TextOf("BuffItem/TextName"), "炼丹");
    EXPECT_THAT(PlainTextOf("BuffItem/TextBuff"), testing::StartsWith("修为速度+"));
}

}
