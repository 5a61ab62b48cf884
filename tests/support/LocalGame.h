#pragma once

#include "tests/support/FreshClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"
#include "tests/support/TestWindow.h"
#include "ui/framework/UIManagerAdaptor.h"

namespace Vantrel::DevServer
{
class Session;
struct World;
}

namespace Vantrel::Testing
{

/// The real screens on their real templates and the sample game data, at the login screen. The development server runs
/// in the same thread, and the clock moves only with the frames.
class LocalGame : public TestWindow
{
public:
    LocalGame();
    ~LocalGame();

    /// Changes the character before the server takes it over.
    using Adjust = std::function<void(Data::Player& player)>;

    /// Both close every screen and log in on a new server. They end on the main screen, with no dialog, and with no
    /// request or popup left to take.
    void SignInEarlyGame(const Adjust& adjust = {});
    void SignInLateGame(const Adjust& adjust = {});

    /// Logs in again behind the open screens, which replaces the player. `adjust` changes the server's character
    /// first, as play on another device would.
    void Relogin(const Adjust& adjust = {});

    /// From now on the client uses its real connection, and `serve` plays the server's role in place of `Serve`.
    void GoOnline(std::function<void()> serve);

    /// The type names of the screens that have a return button, all of which open with an empty bag.
    static std::vector<std::string> GetPages();

    template <typename Screen>
    void Open()
    {
        Open(Client::UI::UIManagerAdaptor::GetTypeName(typeid(Screen)));
    }

    // Each of these is followed by the frames in which the server answers and the screens redraw.
    void Open(const std::string& typeName);
    void Click(const std::string& path, int index = 0);
    void Type(const std::string& path, const std::string& text, int index = 0);
    void Settle();

    /// Has the server answer what has been sent. The client gets the answers in the next frame.
    void Serve();

    /// Lets that much time pass, in frames of a tenth of a second.
    void Wait(std::chrono::milliseconds span);

    /// `TextOf` without the colour tags.
    static std::string PlainTextOf(const std::string& path, std::size_t index = 0);
    static std::size_t CountOf(const std::string& path) { return Pilot::FindNodes(path).size(); }

    /// The requests since the last call, as the server reads them: "4", "9 Id=3 Count=1", "49 Name=青玄". A record of
    /// its own gives its fields in their order: "48 old new".
    std::vector<std::string> TakeRequests();

    /// The texts of the popups since the last call.
    std::vector<std::string> TakePopups();

    /// What was logged since the last call, the engine's exceptions and QML's warnings included.
    std::vector<std::string> TakeLog();

    /// Saves NAME.png in the folder that the environment's VANTREL_PICTURES names, if it names one.
    static void Shot(const std::string& name);

    /// While this is off the server hears no request and sends nothing, so a test can answer with `Deliver`.
    bool ServerRuns = true;

    /// Gets each answer on its way to the client.
    std::function<void(std::vector<std::uint8_t>& answer)> Tamper;

private:
    void LoadClient();
    void SignIn(std::shared_ptr<Data::Player> character, const Adjust& adjust);
    void RunFrame();

    /// Ends after everything else here.
    FreshClient fresh;
    TemporaryFolder dataFolder;
    std::optional<LogCapture> log;
    std::unique_ptr<DevServer::World> world;
    std::unique_ptr<DevServer::Session> session;
    std::function<void()> serveOnline;
    std::mutex sentMutex;
    std::vector<std::vector<std::uint8_t>> sent;
    std::vector<std::vector<std::uint8_t>> answers;
    std::vector<std::string> requests;
    std::vector<std::string> popups;
};

}
