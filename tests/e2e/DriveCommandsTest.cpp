/*
 * Drives the real game through its line commands and checks the JSON line that answers each. Good
 * and faulty commands are written in one go, and the answers are then read back in the same order.
 * The list of nodes afterwards shows what the commands really did, and quitting ends the output
 * and the process.
 */
#include "engine/files/Files.h"
#include "tests/support/Drive.h"
#include "tests/support/Installation.h"
#include "tools/devserver/broker/Broker.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace Vantrel::Testing
{

using namespace std::chrono_literals;
using testing::HasSubstr;
using testing::StartsWith;

TEST(DriveCommands, EachLineGetsOneLineOfJsonAlsoWhenTheyComeAllAtOnce)
{
    const Installation installation;
    const DevServer::Broker broker({.PackageFolder = installation.Package});
    // The space in the name makes the command depend on its quotes.
    const std::string picture = installation.Root / "a picture.png";
    Drive game(broker.GetAddress(), installation.Data, installation.Package);
    game.Await("ButtonClose");

    // A command, and how its error begins.
    const std::pair<std::string, const char*> errors[] = {
        {"click ButtonRow 19", ""},
        {"click Login/ButtonRow", ""},
        {"click ButtonRow/Text 2", ""},
        {"click TextLogic", ""},
        {R"(type InputField "to be replaced")", ""},
        {R"(  type "Login/InputField"  "青云 \"<b>\"" 0)", ""},
        {"wait 200", ""},
        {"shot \"" + picture + '"', ""},
        {"click ButtonInactive", "No node ButtonInactive"},
        {"click Row", "No node Row"},
        {"click ButtonRow 20", "No node ButtonRow number 20"},
        {"click ButtonDisabled", "The node ButtonDisabled is disabled"},
        {"click ButtonCovered", "The node ButtonCovered is covered"},
        {"click ButtonRow -1", "Not a count"},
        {R"(click ButtonRow "1)", "A quote is not closed"},
        {"type ButtonRow text", "The node ButtonRow is no field"},
        {"wait soon", "Not a count"},
        {"shot " + (installation.Root / "missing/a.png").string(), "Cannot write"},
        {"click", "The commands are"},
        {"jump", "The commands are"},
    };
    const auto start = std::chrono::steady_clock::now();
    // No answer is read before the last command is written, so an answer can be matched to its
    // command by order alone.
    for (const auto& [command, error] : errors)
        game.Process.WriteLine(command);
    for (const auto& [command, error] : errors)
    {
        const auto answer = nlohmann::json::parse(game.Process.ReadLine().value());
        // An empty text in the table means success. The check of the beginning accepts anything
        // then, so this line is the one that notices an unexpected error.
        EXPECT_EQ(answer.at("ok"), *error == '\0') << command;
        EXPECT_THAT(answer.value("error", ""), StartsWith(error)) << command;
    }
    // The answers keep the order of the commands, so the last one cannot come before the 200
    // milliseconds of the wait have passed.
    EXPECT_GE(std::chrono::steady_clock::now() - start, 200ms);
    EXPECT_THAT(Engine::Files::Read(picture), StartsWith("\x89PNG"));

    game.Process.WriteLine("nodes");
    const std::string nodes = game.Process.ReadLine().value();
    EXPECT_THAT(nodes, StartsWith(R"({"ok":true,"nodes":[{"path":"Login"},{"path":"Login/ButtonMask"},)"));
    // Only the three good clicks on rows left their numbers: 19, then 0 where none was given, then
    // 2 through the text inside the button. The field holds the second text alone, so typing
    // replaces what was there.
    EXPECT_THAT(nodes, HasSubstr(R"({"path":"Login/TextPressed","text":"19 0 2 "},)"
                                 R"({"path":"Login/InputField","text":"青云 \"<b>\""},)"
                                 R"({"path":"Login/ButtonDisabled"},)"));

    game.Process.WriteLine("quit");
    EXPECT_EQ(game.Process.ReadLine(), R"({"ok":true})");
    // After the answer to quit the output must end without another line.
    EXPECT_EQ(game.Process.ReadLine(), std::nullopt);
    EXPECT_EQ(game.Process.AwaitExit(), 0);
}

}
