/*
 * Runs `ApplyCommandLine` on made-up arguments and checks its exit code, the process-wide settings
 * it fills in and the errors it throws. An empty result lets the program go on, while a number
 * ends it with that code. Settings files are written to a temporary folder that each test gets
 * anew.
 */
#include "app/CommandLine.h"

#include "engine/files/Files.h"
#include "host/Config.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

namespace Vantrel::App
{

namespace Files = Engine::Files;

class CommandLine : public testing::Test
{
protected:
    static std::optional<int> Apply(std::vector<std::string> arguments)
    {
        // Takes the place of the program name in `argv[0]`, so that the real options start at
        // index 1.
        arguments.insert(arguments.begin(), "vantrel");
        std::vector<char*> argv(arguments.size());
        // The pointers lead into `arguments`, which must not change or go away before the call
        // returns.
        std::ranges::transform(arguments, argv.begin(), [](std::string& argument) { return argument.data(); });
        return ApplyCommandLine("vantrel", "", static_cast<int>(argv.size()), argv.data());
    }

    Testing::TemporaryFolder folder;
    // Built from `folder`, so it has to be declared after it.
    std::string settings = folder / "settings.json";
};

TEST_F(CommandLine, OptionsComeBeforeSettingsAndSettingsBeforeDefaults)
{
    // The data folder is not given as an option below, so it comes from this variable with
    // "/vantrel" added.
    setenv("XDG_DATA_HOME", "/xdg", 1);
    Files::Replace(settings, R"({"BrokerServerAddress": "http://live", "BrokerServerAddressTest": "http://test/",
        "IsInterpreted": false, "SupportGroups": ["1", "2", "3"], "ResetPassword": "024680"})");

    EXPECT_EQ(Apply({"--broker", "http://other:80/", "--settings", settings, "--package-dir", "/p"}), std::nullopt);
    EXPECT_EQ(Config::InfoAddress(), "http://other:80/info/Android");
    EXPECT_EQ(Config::BrokerServerAddressTest, "http://test");
    EXPECT_FALSE(Config::IsInterpreted);
    EXPECT_THAT(Config::SupportGroups, testing::ElementsAre("1", "2", "3"));
    EXPECT_EQ(Config::ResetPassword, "024680");
    EXPECT_EQ(Files::DataFolder, "/xdg/vantrel");
    EXPECT_EQ(Files::PackageFolder, "/p");
}

TEST_F(CommandLine, HelpAndVersionEndWellAndABadOptionDoesNot)
{
    EXPECT_EQ(Apply({"--help"}), 0);
    EXPECT_EQ(Apply({"--version"}), 0);
    EXPECT_GT(Apply({"--brokers"}), 0);
    // A well-formed option with an address of the wrong scheme is refused with a code too, not
    // with an exception.
    EXPECT_GT(Apply({"--broker", "file:///etc"}), 0);
}

TEST_F(CommandLine, TheComplaintAboutASettingsFileNamesItAndTheKey)
{
    const auto expectComplaint = [&](const std::string& about) {
        const auto apply = [&] { Apply({"--settings", settings}); };
        EXPECT_THAT(apply, testing::ThrowsMessage<std::exception>(
                               testing::AllOf(testing::StartsWith(settings), testing::HasSubstr(about))));
    };
    // The settings file has not been written yet, so this is the case of a file that cannot be
    // read.
    expectComplaint("readable");

    // Each text is paired with a part of the message it must cause, from broken JSON over wrong
    // types and values to a misspelled key.
    const std::pair<const char*, const char*> cases[] = {
        {"{", "line 1"},
        {"[]", "object"},
        {R"({"IsDevelopment": 1})", R"("IsDevelopment" must be true or false)"},
        {R"({"SupportContact": null})", R"("SupportContact" must be a string)"},
        {R"({"SupportGroups": ["1", "2"]})", "SupportGroups"},
        {R"({"ResetPassword": "12345x"})", "ResetPassword"},
        {R"({"BrokerServerAddress": "http://"})", "BrokerServerAddress"},
        {R"({"IsInterpretted": true})", R"("IsInterpretted" is not a setting)"},
    };
    for (const auto& [text, about] : cases)
    {
        Files::Replace(settings, text);
        expectComplaint(about);
    }
}

}
