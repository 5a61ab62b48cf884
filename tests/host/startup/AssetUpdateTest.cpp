#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/security/Base64.h"
#include "host/Game.h"
#include "tests/host/startup/StartupFixture.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace Vantrel::Testing
{

using namespace Engine;
using namespace std::chrono_literals;

class AssetUpdate : public StartupFixture
{
protected:
    static constexpr const char* CannotWrite = "无法保存游戏文件，请检查存储空间后重试";

    /// The broker names `wanted`, with the id "new", and answers the download with `download`.
    static Tampering Offering(const std::vector<std::string>& wanted, const Answer& download)
    {
        std::string assets;
        for (const std::string& name : wanted)
            assets += fmt::format(R"({}{{"Name":"{}","Id":"new"}})", assets.empty() ? "" : ",", name);
        return [=](const std::string& target, Answer& answer) {
            Answering("/assetsInfo/", {R"({"Length":99,"Assets":[)" + assets + "]}"})(target, answer);
            Answering("/assets/", download)(target, answer);
        };
    }

    static std::string Value(const std::string& name, std::string_view bytes)
    {
        return fmt::format(R"({{"Name":"{}","Value":"{}"}})", name, Base64::Encode(bytes));
    }

    /// The first `count` answers to a request break off after 100 bytes.
    static Tampering Breaking(const std::string& prefix, int count)
    {
        return [=](const std::string& target, Answer& answer) mutable {
            if (target.starts_with(prefix) && count-- > 0)
                answer.BreakAfter = 100;
        };
    }

    /// Well above the time that the development broker takes to start an answer, in a sanitized build too.
    static constexpr auto Silence = 1s;

    /// The first `count` answers to a request fall silent after `bytes` bytes of their body and keep the connection
    /// open for four times the longest silence. The relay's threads are few, and a stall holds one.
    static Tampering Stalling(const std::string& prefix, std::size_t bytes, int count)
    {
        return [=](const std::string& target, Answer& answer) mutable {
            if (target.starts_with(prefix) && count-- > 0)
            {
                answer.PauseEvery = bytes;
                answer.Pause = 4 * Silence;
            }
        };
    }

    void ExpectUpToDate()
    {
        auto data = ReadData();
        for (const auto& [name, bytes] : Installation::ReadFolder(installation.Offered))
        {
            EXPECT_TRUE(data[name] == bytes) << name;
            EXPECT_EQ(data.contains(name + ".v"), name != "version") << name;
        }
        EXPECT_EQ(Game::Version, "1.2.1");
    }
};

TEST_F(AssetUpdate, TheRequestsGoUnescapedAndOnlyPlainNamesAreWritten)
{
    Files::Replace(installation.Data / "gameData.v", "~~~???");
    Files::Replace(installation.Root / "out.v", "secret");
    const auto broker = [](const std::string& target, Answer& answer) {
        Answering("/info/", {R"({"GameServerIP":"10.0.0.1","AssetConfig":{"Version":"1.2.7","Assets":[
            {"Name":"gameData","Id":"1"},{"Name":"../out","Id":"2"}]}})"})(target, answer);
        Offering({"gameData", "../out"},
                 {R"([{"Name":"../out","Value":"eA=="},{"Name":"gameData","Value":"bmV3"}])"})(target, answer);
    };

    EXPECT_EQ(Start(broker), "first logic, first template, new");
    // [{"Name":"gameData","Id":"~~~???"},{"Name":"../out","Id":""}]
    EXPECT_EQ(
        GetRequests().at(1).Target,
        "/assetsInfo/Android?info=W3siTmFtZSI6ImdhbWVEYXRhIiwiSWQiOiJ+fn4/Pz8ifSx7Ik5hbWUiOiIuLi9vdXQiLCJJZCI6IiJ9XQ==");
    EXPECT_EQ(GetRequests().at(2).Target, "/assets/Android?info=gameData|../out&r=0");
    EXPECT_EQ(ReadData(), (decltype(ReadData()){{"gameData", "new"}, {"gameData.v", "new"}, {"version", "1.2.7"}}));
    EXPECT_EQ(Installation::ReadFolder(installation.Root.GetPath()), (decltype(ReadData()){{"out.v", "secret"}}));
}

TEST_F(AssetUpdate, ADownloadThatBreaksTenTimesResumesFromItsByteEachSecond)
{
    EXPECT_EQ(Start(Breaking("/assets/", 10)), SecondEdition);
    const std::vector<Request> requests = GetRequests("/assets/");
    ASSERT_EQ(requests.size(), 11U);
    for (std::size_t i = 1; i < requests.size(); ++i)
    {
        EXPECT_THAT(requests[i].Target, testing::EndsWith(fmt::format("&r={}", 100 * i)));
        EXPECT_GE(requests[i].Time - requests[i - 1].Time, 1s);
    }
    EXPECT_EQ(Game::DownloadedLength, Game::TotalDownloadLength);
    ExpectUpToDate();
}

TEST_F(AssetUpdate, AnAnswerWithoutALengthCountsAsBrokenWhileItsJsonIsUnfinished)
{
    const std::string download = "\xEF\xBB\xBF"
                                 R"([{"Note":"\"}]","Name":"gameData","Value":"bmV3"}])";
    // The breaks fall inside the byte-order mark, behind the brackets of the note, and before the last bracket.
    const std::map<std::size_t, std::size_t> breaks = {{0, 2}, {2, 15}, {17, download.size() - 18}};
    const auto broker = [&, information = Breaking("/assetsInfo/", 1)](const std::string& target, Answer& answer) {
        Offering({"gameData"}, {download})(target, answer);
        information(target, answer);
        answer.HasLength = false;
        if (answer.BreakAfter)
            answer.BreakAfter = answer.Body.size() - 2;
        if (!target.starts_with("/assets/"))
            return;
        const std::size_t received = std::stoul(target.substr(target.rfind('=') + 1));
        answer.Body.erase(0, received);
        if (breaks.contains(received))
            answer.BreakAfter = breaks.at(received);
    };
    EXPECT_EQ(Start(broker), "first logic, first template, new");
    EXPECT_EQ(GetRequests("/assetsInfo/").size(), 2U);
    EXPECT_EQ(GetRequests("/assets/").size(), 4U);
}

TEST_F(AssetUpdate, AStalledAnswerIsAskedAgainEachSecondAndAStalledDownloadResumesFromItsByte)
{
    const Http::ShortenedSilence shortened(Silence);
    for (const auto& [prefix, bytes] : {std::pair("/assetsInfo/", 10), std::pair("/assets/", 1000)})
    {
        SCOPED_TRACE(prefix);
        remove_all(installation.Data);
        EXPECT_EQ(Start(Stalling(prefix, bytes, 3)), SecondEdition);
        const std::vector<Request> requests = GetRequests(prefix);
        ASSERT_EQ(requests.size(), 4U);
        EXPECT_GE(CountFrames(requests[0].Real, requests[0].Real + Silence), 10) << "the window went on drawing";
        const std::string& first = requests[0].Target;
        for (std::size_t i = 1; i < requests.size(); ++i)
        {
            EXPECT_EQ(requests[i].Target, prefix == std::string("/assets/")
                                              ? first.substr(0, first.rfind('=') + 1) + std::to_string(1000 * i)
                                              : first);
            EXPECT_GE(requests[i].Time - requests[i - 1].Time, 1s);
        }
        ExpectUpToDate();
    }

    // The stall is one of the eleven attempts.
    remove_all(installation.Data);
    const auto stallAndBreaks = [stall = Stalling("/assetsInfo/", 10, 1),
                                 breaks = Breaking("/assetsInfo/", 11)](const std::string& target, Answer& answer) {
        breaks(target, answer);
        stall(target, answer);
    };
    EXPECT_EQ(Start(stallAndBreaks), UpdateFailed);
    EXPECT_EQ(GetRequests("/assetsInfo/").size(), 11U);
}

TEST_F(AssetUpdate, AVersionAmongTheAssetsIsStillWrittenLast)
{
    const Tampering broker =
        Offering({"version", "a #b"}, {"[" + Value("version", "1.2.1") + "," + Value("a #b", "") + "]"});
    create_directory(installation.Data / "a #b");
    EXPECT_EQ(Start(broker), CannotWrite);
    EXPECT_EQ(GetRequests().at(2).Target, "/assets/Android?info=version|a%20%23b&r=0");
    EXPECT_FALSE(ReadData().contains("version"));
}

TEST_F(AssetUpdate, EachRequestHasElevenAttemptsOfItsOwn)
{
    for (const std::string prefix : {"/assetsInfo/", "/assets/"})
    {
        EXPECT_EQ(Start(Breaking(prefix, 11)), UpdateFailed);
        EXPECT_EQ(GetRequests(prefix).size(), 11U);
    }
    const auto both = [info = Breaking("/assetsInfo/", 10),
                       download = Breaking("/assets/", 1)](const std::string& target, Answer& answer) {
        info(target, answer);
        download(target, answer);
    };
    EXPECT_EQ(Start(both), SecondEdition);
}

TEST_F(AssetUpdate, AnUnsoundAnswerFailsTheUpdateAtOnceAndWritesNothing)
{
    const auto offered = Installation::ReadFolder(installation.Offered);
    const auto downloading = [&](const std::string& name, std::string_view bytes) {
        return Offering({"gameData", name}, {"[" + Value("gameData", "new") + "," + Value(name, bytes) + "]"});
    };
    const auto flipped = [&](const std::string& name) {
        std::string bytes = offered.at(name);
        bytes[100] ^= 0x10;
        return downloading(name, bytes);
    };
    const std::pair<const char*, Tampering> cases[] = {
        {"information: status", Answering("/assetsInfo/", {.Body = R"({"Length":0})", .Status = 404})},
        {"information: no JSON", Answering("/assetsInfo/", {"<html>"})},
        {"information: other JSON", Answering("/assetsInfo/", {R"({"error":"busy"})"})},
        {"information: above 256 MiB", Answering("/assetsInfo/", {R"({"Length":268435457,"Assets":[]})"})},
        {"download: status", Answering("/assets/", {.Status = 503})},
        {"download: other JSON", Answering("/assets/", {"{}"})},
        {"download: no JSON, no length", Answering("/assets/", {.Body = "<html>[", .HasLength = false})},
        {"download: endless nesting", Answering("/assets/", {std::string(2'000'000, '[')})},
        {"no Base64", Offering({"gameData"}, {R"([{"Name":"gameData","Value":"*"}])"})},
        {"not asked for", Offering({"gameData"}, {"[" + Value("gameData", "") + "," + Value("other", "") + "]"})},
        {"left out", Offering({"gameData", "other"}, {"[" + Value("gameData", "") + "]"})},
        {"flipped module", flipped("clientDll")},
        {"flipped symbols", flipped("clientPdb")},
        {"flipped templates", flipped("prefabs")},
        {"another's name", downloading("fonts", offered.at("prefabs"))},
    };
    for (const auto& [name, tampering] : cases)
    {
        EXPECT_EQ(Start(tampering), UpdateFailed) << name;
        EXPECT_LE(GetRequests().size(), 3U) << name;
        EXPECT_TRUE(ReadData().empty()) << name;
    }
}

TEST_F(AssetUpdate, StoppedAtAnyOfItsWritesItIsCompletedByTheNextStart)
{
    for (const char* file : {"clientDll", "clientDll.v", "clientPdb", "clientPdb.v", "fonts", "fonts.v", "gameData",
                             "gameData.v", "prefabs", "prefabs.v", "version"})
    {
        SCOPED_TRACE(file);
        remove_all(installation.Data);
        // No file can take the place of a folder.
        create_directories(installation.Data / file);
        EXPECT_EQ(Start(), CannotWrite);
        EXPECT_FALSE(ReadData().contains("version"));

        remove(installation.Data / file);
        EXPECT_EQ(Start(), SecondEdition);
        ExpectUpToDate();
    }
    EXPECT_TRUE(GetRequests("/assets/").empty()) << "only the version was left to write";
}

}
