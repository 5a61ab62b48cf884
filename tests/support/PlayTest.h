#pragma once

#include "tests/support/Drive.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <functional>
#include <memory>

namespace Vantrel::Data
{
struct Player;
}

namespace Vantrel::Testing
{

/// The packaged game in a process of its own, worked through `vantrel-drive`, against the development broker and game
/// server on loopback. A test fails when the game logs a failure or a QML warning, or does not quit cleanly.
class PlayTest : public testing::Test
{
protected:
    struct Setup
    {
        /// Changes the late-game account "tester", whose password is "secret".
        std::function<void(Data::Player& player)> Adjust;
        /// The one ad network that the broker lists; empty for none.
        std::string AdNetwork;
    };

    PlayTest();
    ~PlayTest() override;
    void TearDown() override;

    /// Starts the servers and the game, which goes to its login screen.
    Drive& Start(const Setup& setup = {});

    /// `Start`, and on to the main screen of the late-game account, with its notices dismissed.
    Drive& StartLateGame(const Setup& setup = {});

    /// Changes a character on the running server. The game learns of it at its next login.
    void ChangeCharacter(const std::string& userName, const std::function<void(Data::Player& player)>& adjust);

    /// Closes the dialogs that are up.
    void DismissDialogs();

private:
    struct Servers;

    TemporaryFolder dataFolder;
    std::unique_ptr<Servers> servers;
    std::optional<Drive> game;
};

}
