#include "host/storage/PlayerStorage.h"

#include "engine/core/Error.h"
#include "engine/files/Files.h"
#include "host/Game.h"
#include "host/storage/GameFiles.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Vantrel::Game
{

namespace Files = Engine::Files;

class PlayerStorage : public testing::Test
{
protected:
    PlayerStorage()
    {
        Files::DataFolder = folder / "data";
        Files::PackageFolder = folder / "package";
    }

    static std::string Reload()
    {
        Username = Password = "not loaded";
        LoadUser();
        return Username + ':' + Password;
    }

    Testing::TemporaryFolder folder;
};

TEST_F(PlayerStorage, CredentialsAreSealedInOwnerOnlyFilesThatNoAssetNameReaches)
{
    using std::filesystem::perms;
    EXPECT_EQ(Reload(), ":");
    WriteFile(".sealed", "an asset in the way");
    SaveUser("青云道人", "open sesame");

    for (const auto& entry : std::filesystem::recursive_directory_iterator(Files::DataFolder))
    {
        EXPECT_EQ(entry.status().permissions() & (perms::group_all | perms::others_all), perms::none) << entry;
        if (entry.is_directory())
            continue;
        EXPECT_THAT(Files::Read(entry), testing::Not(testing::ContainsRegex("青云|sesame")));
        EXPECT_THROW(WriteFile(relative(entry.path(), Files::DataFolder), "asset"), Engine::Error);
    }
    EXPECT_THROW(WriteFile(".sealed", "asset"), Engine::Error);
    EXPECT_EQ(Reload(), "青云道人:open sesame");
}

TEST_F(PlayerStorage, DamagedCredentialsCountAsNoneAndCanBeStoredAgain)
{
    for (const char* file : {"key", "entries"})
        for (const std::string& damage : {std::string("short"), std::string(32, 'x'), std::string(80, 'x')})
        {
            SaveUser("user", "password");
            ASSERT_EQ(Reload(), "user:password");
            Files::Replace(Files::DataFolder / ".sealed" / file, damage);
            EXPECT_EQ(Reload(), ":") << file;
        }
}

TEST_F(PlayerStorage, CredentialsThatCannotBeStoredStillServeThisRun)
{
    Files::Replace(Files::DataFolder / "file", "in the way");
    Files::DataFolder /= "file/data";
    SaveUser("user", "password");
    EXPECT_EQ(Username + ':' + Password, "user:password");
    EXPECT_EQ(Reload(), ":");
}

TEST_F(PlayerStorage, EveryChangeRewritesTheWholeConfiguration)
{
    LoadPlayerConfigs();
    EXPECT_EQ(GetPlayerConfigItem("settings"), nullptr);
    UpdatePlayerConfig("settings", "uiZoom", "0.9");
    UpdatePlayerConfig("settings", "uiZoom", "1");
    EXPECT_EQ(Files::Read(Files::DataFolder / "playerconfig"), R"({"settings":{"uiZoom":"1"}})");

    PlayerConfigs.clear();
    LoadPlayerConfigs();
    EXPECT_THAT(GetPlayerConfigItem("settings"), testing::Pointee(PlayerConfigGroup{{"uiZoom", "1"}}));
}

TEST_F(PlayerStorage, AConfigurationThatDoesNotParseIsLoggedAndCountsAsEmpty)
{
    for (const char* text : {R"({"settings":{"uiZ)", R"({"a":{"b":"c"},"settings":{"uiZoom":1}})", "7", "\xFF"})
    {
        const Testing::LogCapture log;
        WriteFile("playerconfig", text);
        LoadPlayerConfigs();
        EXPECT_TRUE(PlayerConfigs.empty()) << text;
        EXPECT_THAT(log.GetLines(), testing::ElementsAre(testing::HasSubstr("playerconfig")));
    }
}

}
