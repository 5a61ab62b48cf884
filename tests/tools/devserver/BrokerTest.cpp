/*
 * Starts a broker on a small package in a temporary folder and queries it over HTTP. The fixture
 * writes the files and collects log text through a callback, and the tests compare each reply as
 * one string. They cover the asset exchange from listing to resumed download, the decoding of log
 * text, and refusals.
 */
#include "tools/devserver/broker/Broker.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "engine/security/Base64.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Vantrel::DevServer
{

using namespace Engine;

class BrokerTest : public testing::Test
{
protected:
    Broker::Options MakePackage()
    {
        Files::Replace(folder / "package/version", "1.2.3");
        Files::Replace(folder / "package/a", "A");
        Files::Replace(folder / "package/b", "bbbb");
        Files::Replace(folder / "secret", "s");
        return {.PackageFolder = folder / "package", .OnLog = [this](const std::string& line) { logged = line; }};
    }

    /// The body, or what went wrong.
    std::string Get(const std::string& target) const
    {
        const Http::Response response = Http::Request(broker.GetAddress() + target, {}).TakeResponse();
        return response.Body + response.Error;
    }

    // The order counts: broker is built from MakePackage, which needs folder, and its callback
    // writes to logged, so broker must come last and go first.
    Testing::TemporaryFolder folder;
    std::string logged;
    Broker broker{MakePackage()};
};

TEST_F(BrokerTest, ItOffersWhatTheClientLacksAndResumesFromAnyByte)
{
    const std::string info = Get("/info/Android");
    const std::string before = R"("AssetConfig":{"Version":"1.2.3","Assets":[{"Name":"a","Id":")";
    ASSERT_THAT(info, testing::HasSubstr(before));
    const std::size_t start = info.find(before) + before.size();
    const std::string id = info.substr(start, info.find('"', start) - start);

    // The id given for a is the current one and that for b is not, so b alone is offered.
    const std::string installed = R"([{"Name":"a","Id":")" + id + R"("},{"Name":"b","Id":"~~~~~"}])";
    EXPECT_THAT(Get("/assetsInfo/Android?info=" + Base64::Encode(installed)),
                testing::MatchesRegex(R"(\{"Length":33,"Assets":\[\{"Name":"b","Id":"[^"]+"\}\]\})"));
    // The answer for b alone has 33 bytes, the Length announced above. With b|a, the first 32 of
    // them are followed by a comma, so offset 33 starts at the object of a.
    EXPECT_EQ(Get("/assets/Android?info=b&r=0"), R"([{"Name":"b","Value":"YmJiYg=="}])");
    EXPECT_EQ(Get("/assets/Android?info=b|a&r=33"), R"({"Name":"a","Value":"QQ=="}])");
}

TEST_F(BrokerTest, ItReadsBackTheLogText)
{
    // The text is decoded just once: %2541 becomes %41, where a second pass would give A.
    EXPECT_EQ(Get("/log?message=a%2Bb%20%26c%3D%2541%0A%E9%81%93"), "");
    EXPECT_EQ(logged, "a+b &c=%41\n道");
}

TEST_F(BrokerTest, ItRefusesBadRequestsAndATakenPort)
{
    // The file secret exists, but outside the package folder. The others are an offset past the
    // end, a negative offset and text that is not Base64.
    for (const char* target : {"/assets/Android?info=../secret&r=0", "/assets/Android?info=a&r=999",
                               "/assets/Android?info=a&r=-1", "/assetsInfo/Android?info=*"})
        EXPECT_EQ(Get(target), "HTTP status 400") << target;
    EXPECT_EQ(Get("/info/Other"), "HTTP status 404");

    const int port = std::stoi(broker.GetAddress().substr(broker.GetAddress().rfind(':') + 1));
    EXPECT_THROW(Broker({.PackageFolder = folder / "package", .Port = port}), Error);
}

}
