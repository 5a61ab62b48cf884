#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "host/Config.h"
#include "host/Game.h"
#include "tests/host/startup/StartupFixture.h"
#include "tests/support/LogCapture.h"

#include <gmock/gmock.h>

namespace Vantrel::Testing
{

using namespace Engine;
using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::Key;

namespace
{

std::string Info(const std::string& version, const std::string& more = R"("GameServerIP":"10.0.0.1")")
{
    return R"({"AssetConfig":{"Version":")" + version + R"(","Assets":[]},)" + more + "}";
}

}

using Startup = StartupFixture;

TEST_F(Startup, WithEqualVersionsItTakesTheGameInformationAndRewritesTheSidecars)
{
    Files::Replace(installation.Data / "gameData.v", "old");
    const char* const info = R"({
        "GameServerIP": "10.1.2.3", "GameServerPort": 4000, "GameVersion": null, "TDAppId": "stats", "Unknown": [1],
        "LogToServer": false, "IsMaintaining": false, "FreeAdCount": 3, "LogUsers": ["青云", null],
        "Ads": [{"Name": "GDT", "AppId": "app", "VideoId": "video", "Priority": 7}],
        "AssetConfig": {"Version": "1.2.0", "Assets": [{"Name": "gameData", "Id": "g"}, {"Name": "../out", "Id": "o"}]}
    })";

    EXPECT_EQ(Start(Answering("/info/Android", {info})), FirstEdition);
    EXPECT_EQ(GetRequests().size(), 1U);
    EXPECT_EQ(ReadData()["gameData.v"], "g");
    EXPECT_FALSE(exists(installation.Root / "out.v"));
    EXPECT_EQ(std::tie(Config::GameServerIP, Config::GameServerPort, Config::StatsAppId, Config::FreeAdCount),
              std::tuple("10.1.2.3", 4000, "stats", 3));
    EXPECT_THAT(Config::AdConfigs, ElementsAre(testing::FieldsAre("GDT", "app", "video", 7)));
    EXPECT_THAT(Config::LogUsers, ElementsAre("青云"));
}

TEST_F(Startup, TheSplashScreenShowsTheVersionCheckForAFrameBeforeLoadingOrUpdating)
{
    // The broker's first answer may come before the first frame or after it.
    const auto drawnAfterTheBroker = [this] {
        std::erase(SplashTexts, "正在寻找位面传送门...");
        return SplashTexts;
    };
    const char* const checking = "正在检测版本更新...";
    const char* const loading = "正在加载天道之力...";
    EXPECT_EQ(Start(Answering("/info/", {Info("1.2.0")})), FirstEdition);
    EXPECT_THAT(drawnAfterTheBroker(), ElementsAre(checking, loading));
    EXPECT_EQ(Start(), SecondEdition);
    EXPECT_THAT(drawnAfterTheBroker(), ElementsAre(checking, "正在更新所有位面...", loading));
}

TEST_F(Startup, EachRefusalOfTheBrokerEndsInItsDialog)
{
    Config::SupportContact = "12345";
    const char* const noBroker = "服务器连接失败，请检测网络设置";
    const std::pair<Answer, const char*> cases[] = {
        {{R"({"IsMaintaining":true})"}, "大世界正在维护中，请稍后重试，预计维护时间30-60分钟"},
        {{Info("1.2.0", R"("GameServerIP":null)")},
         "位面正在受到高维度攻击，暂时开启自我保护，所有修真者被安全转移至11维空间，请传送【12345】联系掌控者"},
        {{Info("1.3.5")}, "检测到新版本<color=#66FF66>1.3.5</color>，请从TapTap更新游戏"},
        {{Info("2.1.0")}, "检测到新版本<color=#66FF66>2.1.0</color>，请从TapTap更新游戏"},
        {{Info("1.2.0.1")}, "版本信息有误，请稍后重试"},
        {{.Body = Info("1.2.0"), .Status = 500}, noBroker},
        {{.Body = Info("1.2.0"), .BreakAfter = 5}, noBroker},
        {{"<html>"}, noBroker},
        {{Info("1.2.0", R"("GameServerIP":"10.0.0.1","GameServerPort":4294967297)")}, noBroker},
        {{R"({"GameServerIP":"10.0.0.1"})"}, noBroker},
    };
    for (const auto& [answer, dialog] : cases)
    {
        EXPECT_EQ(Start(Answering("/info/", answer)), dialog) << answer.Body;
        EXPECT_EQ(GetRequests().size(), 1U) << answer.Body;
    }
}

TEST_F(Startup, ContentNewerThanTheLiveBrokersTurnsToTheTestBrokerForGood)
{
    const auto withTestInfo = [](const std::string& body) {
        return [body](const std::string& target, Answer& answer) {
            Answering("/info/", {Info("1.1.9")})(target, answer);
            if (!body.empty())
                Answering("/test/info/", {body})(target, answer);
        };
    };
    EXPECT_EQ(Start(withTestInfo(Info("1.2.0", R"("GameServerIP":"")"))),
              "整个位面处于空间裂缝，无人知道当前所在位面，请等待掌控者觉醒");
    EXPECT_EQ(Start(withTestInfo(Info("1.2.0", R"("GameServerIP":"10.0.0.2","IsMaintaining":true)"))), FirstEdition);
    EXPECT_EQ(Start(withTestInfo("")), SecondEdition);
    EXPECT_EQ(GetRequests("/test/").size(), 3U);
}

TEST_F(Startup, ANewerPackagedBuildClearsTheDownloadsThatItOvertakes)
{
    ASSERT_EQ(Start(), SecondEdition);
    Files::Replace(installation.Package / "version", "1.3.0");

    EXPECT_EQ(Start(Answering("/info/", {Info("1.3.0")})), FirstEdition);
    EXPECT_EQ(Game::Version, "1.3.0");
    EXPECT_THAT(ReadData(), ElementsAre(Key("clientDll.v"), Key("clientPdb"), Key("clientPdb.v"), Key("fonts"),
                                        Key("fonts.v"), Key("gameData.v"), Key("prefabs.v")));
}

TEST_F(Startup, ADownloadFoundUnusableIsDiscardedAndTheNextStartRepairsIt)
{
    ASSERT_EQ(Start(), SecondEdition);
    const auto sound = ReadData();
    const auto flipped = [&](const std::string& name) {
        std::string bytes = sound.at(name);
        bytes[bytes.size() / 2] ^= 1;
        return std::pair(name, bytes);
    };
    const auto signedAs = [](const std::string& name, const std::string& content) {
        return std::pair(name, Installation::Sign(name, content));
    };

    for (const auto& [name, bytes] : std::vector<std::pair<std::string, std::string>>{
             flipped("clientDll"),
             flipped("prefabs"),
             flipped("fonts"),
             {"clientDll", sound.at("clientPdb")},
             {"prefabs", ""},
             {"gameData", "damaged"},
             signedAs("clientDll", Installation::ReadBuilt("libforeign-logic.so")),
             signedAs("clientDll", sound.at("clientDll").substr(1)),
             signedAs("prefabs", "This is a text and not a bundle of templates."),
             signedAs("prefabs", Installation::ReadBuilt("broken.rcc")),
             signedAs("fonts", "This is no font."),
         })
    {
        SCOPED_TRACE(name + " of " + std::to_string(bytes.size()) + " bytes");
        Files::Replace(installation.Data / name, bytes);
        EXPECT_EQ(Start(), Damaged);
        auto remaining = sound;
        for (const std::string& discarded : {name, name + ".v", std::string("version")})
            remaining.erase(discarded);
        EXPECT_TRUE(ReadData() == remaining);
        EXPECT_EQ(Start(), SecondEdition);
    }
}

TEST_F(Startup, AMalformedVersionFileIsDiscardedToo)
{
    Files::Replace(installation.Data / "version", "1.\xFF");
    EXPECT_EQ(Start(), "版本信息有误，请稍后重试");
    EXPECT_EQ(Start(), SecondEdition);
}

TEST_F(Startup, AMissingPackagedFileEndsInADialog)
{
    Files::Remove(installation.Package / "clientDll");
    EXPECT_EQ(Start(Answering("/info/", {Info("1.2.0")})), Damaged);
}

TEST_F(Startup, ALogPathThatNeverAnswersDelaysTheLoginScreenByNoMoreThanASecond)
{
    const Tampering logging = Answering("/info/", {Info("1.2.0", R"("GameServerIP":"10.0.0.1","LogToServer":true)")});
    const auto untilLogin = [&] {
        const Clock::SteadyTime start = Clock::Steady();
        Clock::SteadyTime shown;
        EXPECT_EQ(Start(logging, [&](TestWindow&) { shown = Clock::Steady(); }), FirstEdition);
        return shown - start;
    };

    std::vector<std::string> logged;
    {
        const LogCapture log;
        const Clock::SteadyTime::duration answered = untilLogin();
        for (const std::string& line : log.GetLines())
            logged.push_back("/log?message=" + Http::Escape(line));
        std::vector<std::string> received;
        for (const Request& request : GetRequests("/log"))
            received.push_back(request.Target);
        ASSERT_EQ(received, logged);
        ASSERT_GE(logged.size(), 5U);

        HoldOpen("/log");
        EXPECT_LE(untilLogin(), answered + 1s);
    }
    ASSERT_EQ(GetRequests("/log").size(), 1U);
    EXPECT_EQ(GetRequests("/log").front().Target, logged.front());
}

}
