/*
 * Delivers server answers about accounts to the client and checks what comes of them: events,
 * warnings and dialogs, changes to the player, and the login and loading flags. `LoginTest` starts
 * without a player and with known credentials, so that a login has visible effects. The last test
 * uses the plain fixture and a table of answers. Much of the state is process-wide, which is why
 * some tests put flags back.
 */
#include "client/Global.h"
#include "client/queues/AnalysisAdaptor.h"
#include "data/helper/Helper.h"
#include "engine/files/Files.h"
#include "engine/time/Pool.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/analytics/Analysis.h"
#include "host/ui/Screens.h"
#include "tests/client/handlers/HandlerFixture.h"
#include "tests/support/TemporaryFolder.h"

namespace Vantrel::Client
{

using testing::ElementsAre;

class LoginTest : public HandlerFixture
{
protected:
    LoginTest()
    {
        Global::Player.reset();
        Config::SupportContact = "客服";
        Game::Version = "1.2.0";
        Game::Username = "ann";
        Game::Password = "secret";
    }

    /// Delivers a login answer, which has to clear the loading flag whatever it says.
    std::vector<std::string> Login(
        std::optional<int> outcome, const std::string& version = "1.2.0",
        const std::string& record = Data::Helper::EncryptString(R"({"Name": "青玄", "Level": 2, "Exp": {"Level": 2}})"))
    {
        // Raised first, so that the check after the delivery proves that the answer cleared it.
        Game::ShowLoadingUI = true;
        Testing::Deliver(Type::PlayerInfo, {.Id = outcome, .Name = version, .Message = record});
        EXPECT_FALSE(Game::ShowLoadingUI);
        return TakeSeen();
    }

    // Tells whether the client sends any request of its own once ten seconds have passed, by
    // counting what reaches the network sink.
    bool LogsInAgain()
    {
        // Atomic, since requests can come from pool threads.
        std::atomic<int> requests = 0;
        NetworkManager::SetSink([&](const auto&) { ++requests; });
        Frame(std::chrono::seconds(10));
        // The count is final only when the pool has no work left.
        Engine::Pool::WaitUntilIdle();
        // The sink refers to the local counter and must be gone before this function returns.
        NetworkManager::SetSink({});
        return requests > 0;
    }

    const std::string loginFailed = "warning: 登录失败，请重新登录，如仍未解决请联系掌控者，传送门：客服";
};

TEST_F(LoginTest, AnAcceptedLoginInstallsThePlayerAndOnlyTheCheckedOneLogsInAgain)
{
    // Outcome 2 is accepted although "9.9.9" is not the client's version, which is compared for
    // outcome 1 only.
    EXPECT_THAT(Login(2, "9.9.9"), ElementsAre("PlayerInfo"));
    EXPECT_EQ(Global::GetPlayer().Name, "青玄");
    // The record carries no speed, so 320 is worked out while the player is installed.
    EXPECT_EQ(Global::GetPlayer().Exp.Speed.ToDouble(), 2 * 80 + 160);
    EXPECT_TRUE(Game::Login);
    EXPECT_FALSE(LogsInAgain());
    EXPECT_FALSE(Config::LogToServer);

    const auto first = Global::Player;
    // The list contains "ann", the name of the user who logs in, so the next login turns on
    // logging to the server.
    Config::LogUsers = {"bob", "ann"};
    EXPECT_THAT(Login(1), ElementsAre("PlayerInfo"));
    EXPECT_NE(Global::Player, first);
    // Reads the flag and lowers it in one step, so that it does not stay raised for later tests.
    EXPECT_TRUE(Config::LogToServer.exchange(false));
    EXPECT_TRUE(LogsInAgain());
}

TEST_F(LoginTest, ARefusalOrAnotherVersionSignsNobodyIn)
{
    EXPECT_THAT(Login(-1), ElementsAre("dialog: 道友已经被天道压制，无法再进行修炼，请联系掌控者，传送门：客服"));
    EXPECT_THAT(Login(0), ElementsAre("warning: 账号或密码错误"));
    EXPECT_THAT(Login(3), ElementsAre(loginFailed));
    EXPECT_THAT(Login(std::nullopt), ElementsAre(loginFailed));
    // The four refusals leave the client running; only the version mismatch that follows makes it
    // quit.
    EXPECT_FALSE(Engine::IsQuitting());
    EXPECT_THAT(Login(1, "1.3.0"), ElementsAre("dialog: 发现新版本<2>1.3.0</>,请重启游戏更新"));
    EXPECT_TRUE(Engine::IsQuitting());
    EXPECT_FALSE(Global::Player);
    EXPECT_FALSE(Game::Login);
    EXPECT_FALSE(LogsInAgain());

    // With the version check off, the same mismatch is let through and the player is installed.
    Game::UpdateVersion = false;
    EXPECT_THAT(Login(1, "1.3.0"), ElementsAre("PlayerInfo"));
}

TEST_F(LoginTest, TheDevelopmentTraceOfACheckedLoginSpellsTheVersionFlagOut)
{
    Config::IsDevelopment = true;
    for (const auto& [updateVersion, flag] : {std::pair(true, "True"), std::pair(false, "False")})
    {
        Game::UpdateVersion = updateVersion;
        // The trace goes to the error stream, so the capture has to begin before the login and is
        // ended by reading it.
        testing::internal::CaptureStderr();
        EXPECT_THAT(Login(1), ElementsAre("PlayerInfo"));
        EXPECT_THAT(testing::internal::GetCapturedStderr(),
                    testing::HasSubstr(
                        std::string("【处理server返回登录验证信息】【model.Version：1.2.0-Game.UpdateVersion：") +
                        flag + "】\n"));
    }
    Config::IsDevelopment = false;
    Game::UpdateVersion = true;
}

TEST_F(LoginTest, ARecordThatCannotBeUsedWarnsAndKeepsItsSecretOutOfTheLog)
{
    using Data::Helper::EncryptString;
    // The records fail at different stages: text that is not packed, packed JSON that breaks off,
    // and packed JSON with a string where `Level` needs a number. Each is tried with both
    // accepting outcomes.
    for (const std::string& record :
         {std::string(), std::string("this is not a packed text"), EncryptString(R"({"Password2": "secret)"),
          EncryptString(R"({"Level": "secret"})")})
        for (const int outcome : {1, 2})
            EXPECT_THAT(Login(outcome, "1.2.0", record), ElementsAre("failed", loginFailed)) << record;
    EXPECT_FALSE(Global::Player);

    // This record can be read but fails later because of its level. The player is therefore in
    // place, while `Game::Login` stays false.
    EXPECT_THAT(Login(1, "1.2.0", EncryptString(R"({"Password2": "secret", "Level": 5000})")),
                ElementsAre("failed", loginFailed));
    EXPECT_EQ(Global::GetPlayer().Level, 5000) << "a record that maps stays installed";
    EXPECT_FALSE(Game::Login);
    // Covers the records as well as the password, since the fixture logs in with "secret" too.
    EXPECT_THAT(Log, testing::Each(testing::Not(testing::HasSubstr("secret"))));
}

TEST_F(LoginTest, EveryAnswerToTheLoginScreenClearsTheLoadingFlag)
{
    // Each row has the message type, the outcome and what must be seen. An empty list means that
    // the outcome is passed over in silence, and a missing outcome counts as a failure.
    const std::tuple<Type, std::optional<int>, std::vector<std::string>> cases[] = {
        {Type::Register, 1, {"Register"}},
        {Type::Register, 2, {"warning: 账号已存在"}},
        {Type::Register, 3, {}},
        {Type::Register, 4, {"warning: 道号已存在"}},
        {Type::Register, 5, {"warning: 道号包含敏感字符"}},
        {Type::Register, std::nullopt, {"failed"}},
        {Type::ResetPasswordByPwd2, 1, {"dialog: 重置失败，请联系管理员"}},
        {Type::ResetPasswordByPwd2, 2, {"ResetPasswordByPwd2"}},
        {Type::ResetPasswordByPwd2, 3, {"dialog: 用户名不存在"}},
        {Type::ResetPasswordByPwd2, 4, {}},
        {Type::ResetPasswordByPwd2, 5, {"dialog: 重置失败，请联系管理员"}},
        {Type::ResetPasswordByPwd2, std::nullopt, {"failed"}},
    };
    for (const auto& [type, outcome, expected] : cases)
    {
        SCOPED_TRACE(ToString(type) + " " + std::to_string(outcome.value_or(-1)));
        // Both flags are raised, so that a change made by the answer can be seen.
        Game::ShowLoadingUI = Game::Login = true;
        Testing::Deliver(type, {.Id = outcome});
        EXPECT_EQ(TakeSeen(), expected);
        EXPECT_FALSE(Game::ShowLoadingUI);
        // Every answer to a registration ends the login, even a refusal, whereas a password reset
        // leaves it alone.
        EXPECT_EQ(Game::Login, type != Type::Register);
    }
}

TEST_F(LoginTest, OnlyTheMilestonesReachAnalytics)
{
    const Testing::TemporaryFolder folder;
    // Set before `Init`, and the event file is looked for below it.
    Engine::Files::DataFolder = folder.GetPath();
    Analysis::Init();
    const auto file = Engine::Files::DataFolder / "analytics/events.jsonl";
    const auto isReported = [&](const Data::DataModel& message) {
        // Removed before each message, so that the file can only exist because of this one.
        std::filesystem::remove(file);
        Testing::Deliver(message);
        // Events wait in a queue, and the file is not written until they are run.
        AnalysisAdaptor::ExecuteEvents();
        return std::filesystem::exists(file);
    };
    const auto record = Data::Helper::EncryptString(R"({"Exp": {"Level": 1}})");

    // Outcome 2 installs a player but is not a milestone; the checked login with outcome 1 is.
    EXPECT_FALSE(isReported(Answer(Type::PlayerInfo, {.Id = 2, .Message = record})));
    EXPECT_TRUE(isReported(Answer(Type::PlayerInfo, {.Id = 1, .Name = "1.2.0", .Message = record})));
    EXPECT_FALSE(isReported(Answer(Type::Register, {.Id = 2})));
    EXPECT_TRUE(isReported(Answer(Type::Register, {.Id = 1})));
    // For these two types a value alone is not reported; it takes the outcome 1 with it.
    for (const Type type : {Type::DaoXin, Type::XianYuan})
    {
        EXPECT_FALSE(isReported(Answer(type, {.ValueInt32 = 1})));
        EXPECT_TRUE(isReported(Answer(type, {.Id = 1, .ValueInt32 = 2})));
    }
    EXPECT_TRUE(isReported(Answer<Data::PlayerUpgradeResponseModel>([](auto& m) {
        m.Result = Data::CharactorUpgradeResult::Succeeded;
        m.Level = 2;
    })));
}

using AccountHandlers = HandlerFixture;

TEST_F(AccountHandlers, PassOutcomesOnAndCountWhatIsBought)
{
    // Each row has an answer, the change it must make to the player and what must be seen.
    // Password outcome 1 is counted and 0 is not. The braces in "{0}维护中" must come through as they
    // are, so a server text is not used as a format. A message without text is a failure.
    Check({
        {Answer(Type::ResetPassword, {.Id = 4}), Unchanged, {"ResetPassword(4)"}},
        {Answer(Type::ChangeDaoHao, {.Id = 2}), Unchanged, {"ChangeUsername(2)"}},
        {Answer(Type::LunHui, {.Id = 1}), Unchanged, {"LunHui(1)"}},
        {Answer(Type::SetPassword2, {.Id = 1}), [](Player& p) { p.SetPassword2Count = 1; }, {"SetPassword2(1)"}},
        {Answer(Type::SetPassword2, {.Id = 0}), Unchanged, {"SetPassword2(0)"}},
        {Answer(Type::GongDeChangeName, {.ValueInt32 = 4}),
         [](Player& p) { p.GongDeChangeNameCount = 4; },
         {"ShopUpdated"}},
        {Answer(Type::GongDeChangeZhongZu, {.ValueInt32 = 2}),
         [](Player& p) { p.GongDeChangeZhongZuCount = 2; },
         {"ShopUpdated"}},
        {Answer(Type::Message, {.Message = "{0}维护中"}), Unchanged, {"warning: {0}维护中"}},
        {Answer(Type::Message), Unchanged, {"failed"}},
        {Answer(Type::ServerNotice, {.Message = "新界已开"}), Unchanged, {}},
        {Answer<Data::RankingResponseModel>([](auto& m) { m.Spacing = 7; }), Unchanged, {"Ranking(record)"}},
    });
    // The notice raises no event, so the stored text is the only sign that it arrived.
    EXPECT_EQ(Global::ServerNotice, "新界已开");
    EXPECT_EQ(LastRecord<Data::RankingResponseModel>().Spacing, 7);
}

}
