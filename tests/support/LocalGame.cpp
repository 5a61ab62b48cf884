/*
 * Runs the client against a development server in the same process, with no socket between them.
 * The sink collects what the client sends in `sent`; `Serve` hands it to the session and queues
 * the replies in `answers`; the next `RunFrame` gives these to the client and then runs the game's
 * frame. `Settle` repeats this until an action's consequences have come through. `SignIn` starts a
 * new world for a character, while `GoOnline` replaces this exchange with a function of the test.
 * Requests, popups and log lines are recorded until a test takes them.
 */
#include "tests/support/LocalGame.h"

#include "app/BuildInfo.h"
#include "client/Dialogs.h"
#include "client/network/NetworkManager.h"
#include "data/messages/Requests.h"
#include "engine/files/Files.h"
#include "engine/security/Base64.h"
#include "engine/time/Pool.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/analytics/Analysis.h"
#include "host/hotfix/Hotfix.h"
#include "host/services/OneThreadSynchronizationContext.h"
#include "host/services/Utility.h"
#include "host/storage/GameFiles.h"
#include "host/storage/SignedFiles.h"
#include "host/ui/AppSetting.h"
#include "host/ui/Screens.h"
#include "tests/support/Built.h"
#include "tests/support/Eventually.h"
#include "tests/support/PlainText.h"
#include "tools/devserver/game/LateGame.h"
#include "tools/devserver/game/NewPlayer.h"
#include "tools/devserver/game/Session.h"
#include "ui/ClientLogic.h"

namespace Vantrel::Testing
{

using namespace Client;
using namespace Data;
using namespace std::chrono_literals;

namespace
{

// Lists the values in field order without names, each after a space.
template <typename Record>
std::string DescribeFields(const std::vector<std::uint8_t>& body)
{
    Record record;
    record.FromBytes(body);
    std::string text;
    Record::Fields(record, [&](auto, const auto& value) { text += fmt::format(" {}", value); });
    return text;
}

// Names the fields and leaves out absent ones. A present zero still shows, as in "Id=0".
std::string DescribeCommonFields(const std::vector<std::uint8_t>& body)
{
    CommonRequestModel record;
    record.FromBytes(body);
    const auto describe = [](const char* name, std::optional<int> value) {
        return value ? fmt::format(" {}={}", name, *value) : "";
    };
    return describe("Id", record.Id) + describe("Count", record.Count) + describe("Quality", record.Quality) +
           (record.Name.empty() ? "" : " Name=" + record.Name);
}

std::string Describe(const std::vector<std::uint8_t>& body)
{
    const std::map<int, std::string (*)(const std::vector<std::uint8_t>&)> records = {
        {1, DescribeFields<AuthenticateRequestModel>},          {3, DescribeFields<RegisterRequestModel>},
        {48, DescribeFields<ResetPasswordRequestModel>},        {103, DescribeFields<SetPassword2RequestModel>},
        {104, DescribeFields<ResetPasswordByPwd2RequestModel>},
    };
    // The type is in the first two bytes, low byte first: 44 and 1 give 44 + 256 = 300. A body
    // shorter than two bytes makes `at` throw.
    const int type = body.at(0) | body.at(1) << 8;
    // A type missing from the table is read as a common request.
    return std::to_string(type) + (records.contains(type) ? records.at(type) : DescribeCommonFields)(body);
}

}

// The session refers to the world, so the world has to be made first.
LocalGame::LocalGame()
    : TestWindow([this] { RunFrame(); }), world(std::make_unique<DevServer::World>()),
      session(std::make_unique<DevServer::Session>(*world))
{
    NetworkManager::SetSink([this](std::vector<std::uint8_t> body) {
        // The lock lets pool tasks send while the main thread does.
        const std::scoped_lock lock(sentMutex);
        sent.push_back(std::move(body));
    });
    LoadClient();
    // Wrapped after the client is loaded, so that the handler in place by then still shows the
    // popup once it is recorded.
    Dialogs::ShowPopup = [this, show = Dialogs::ShowPopup](const auto& message, const auto& color, int index) {
        popups.push_back(message);
        show(message, color, index);
    };
    log.emplace();
}

LocalGame::~LocalGame()
{
    Game::CloseScreens();
    // Before the server and the requests that its tasks reach go; `fresh` gives back the rest.
    NetworkManager::StopReloginTimer();
    Engine::Pool::Shutdown();
    // The sink captures `this`, so it must not outlive the object. It goes after the pool, whose
    // last tasks may still send.
    NetworkManager::SetSink({});
}

void LocalGame::LoadClient()
{
    // Folders and key come before the first read, and version and game data before the client's
    // `InitializeData`.
    Engine::Files::DataFolder = dataFolder.GetPath();
    Engine::Files::PackageFolder = GetBuilt("package");
    Game::TrustedKey = Engine::Base64::Decode(App::BuildInfo::PublicKey);
    Game::Version = Game::ReadFileString(Config::VersionFile, true);
    Game::GameData = Game::ReadFileString(Config::GameData, true);
    Game::LoadingStatus = LoadingStatus::LoadingAssets;
    // The server reports whatever version the client has, so the two agree.
    world->GetVersion = [] { return Game::Version; };
    OneThreadSynchronizationContext::Instance();
    Analysis::Init();

    Game::OpenScreens();
    Game::Hotfix.GotoHotfix(UI::DescribeClientLogic);
    UIManager::LoadTemplates([this](const std::string& error) { Troubles.push_back(error); });
    Game::Invoke("Vantrel.Client.Global", "InitializeData");
    Eventually([this] {
        Frame(0ms);
        // An error ends the wait too, so a failed load need not use up the half minute.
        return Shows("Login") || !Troubles.empty();
    });
}

void LocalGame::SignInEarlyGame(const Adjust& adjust)
{
    SignIn(DevServer::MakeNewPlayer("青玄子", 1, Utility::GetTimestamp()), adjust);
}

void LocalGame::SignInLateGame(const Adjust& adjust)
{
    SignIn(DevServer::MakeLateGamePlayer(Utility::GetTimestamp()), adjust);
}

void LocalGame::SignIn(std::shared_ptr<Player> character, const Adjust& adjust)
{
    if (adjust)
        adjust(*character);
    // Done after `adjust`, so that a level changed there carries over to `Exp` before the
    // character is restored.
    character->Exp.Level = character->Level;
    character->Restore();

    UI::UIManagerAdaptor::CloseAll();
    UIManager::HideLoadingUI();
    ServerRuns = true;
    // What was still under way belongs to the old session and must not reach the new one.
    sent.clear();
    answers.clear();
    auto newWorld = std::make_unique<DevServer::World>(DevServer::World::Options{.GetVersion = world->GetVersion});
    // The old session goes here, while the world it refers to still exists. Moving the pointer
    // afterwards leaves the new world at its address, so the new session's reference holds.
    session = std::make_unique<DevServer::Session>(*newWorld);
    world = std::move(newWorld);
    world->Accounts.Add("tester", "secret", std::move(character));

    Game::Username = "tester";
    Game::Password = "secret";
    Relogin();
    Global::ServerNotice = Global::OfflineMessage = "";
    Open("Vantrel.Client.UI.MainUI");
    // Drops what signing in caused, so that a test sees just its own requests and popups.
    TakeRequests();
    TakePopups();
}

void LocalGame::Relogin(const Adjust& adjust)
{
    if (adjust)
    {
        // Changes the character on the server, which the client learns of by signing in again. The
        // user name must already have an account in this world.
        Data::Player& character = *world->Accounts.Find(Game::Username)->Player;
        adjust(character);
        character.Restore();
    }
    NetworkManager::Send(AuthenticateRequestModel(Game::Username, Game::Password, Config::Platform));
    Settle();
}

void LocalGame::GoOnline(std::function<void()> serve)
{
    // Nothing is collected in `sent` from here on, and `Serve` calls the given function in place
    // of the session.
    NetworkManager::SetSink({});
    serveOnline = std::move(serve);
}

// Creates each screen that has a template path, without showing it, to ask whether it is a
// returnable page. Type names that yield no screen are skipped.
std::vector<std::string> LocalGame::GetPages()
{
    std::vector<std::string> pages;
    for (const auto& [typeName, path] : Game::AppSetting.TemplatesPath)
    {
        const auto screen = Game::CreateInstace<IUI>(typeName);
        if (screen && dynamic_cast<const UI::BaseUI&>(*screen->GetIdentity()).IsReturnable())
            pages.push_back(typeName);
    }
    return pages;
}

void LocalGame::Open(const std::string& typeName)
{
    UIManager::ShowIUI(typeName);
    Settle();
}

void LocalGame::Click(const std::string& path, int index)
{
    Pilot::Click(path, index);
    Settle();
}

void LocalGame::Type(const std::string& path, const std::string& text, int index)
{
    Pilot::Type(path, text, index);
    Settle();
}

void LocalGame::Settle()
{
    // An answer may open a screen that asks again, and a screen shown in one frame is first updated in the next.
    for (int round = 0; round < 4; ++round)
    {
        // Served before the frame, so that a request from the last click is answered and handled
        // within the same round.
        Serve();
        Frame(1ms);
    }
}

void LocalGame::Wait(std::chrono::milliseconds span)
{
    // Splits the span into frames of at most 100 ms: 250 ms gives 100, 100 and 50, after which
    // `span` is -50 and the loop ends.
    for (; span > 0ms; span -= 100ms)
    {
        Frame(std::min(span, 100ms));
        Serve();
    }
    Settle();
}

void LocalGame::Serve()
{
    // Pool tasks may still be sending. Once they are done, `sent` can be read below without the
    // lock.
    Engine::Pool::WaitUntilIdle();
    if (serveOnline)
        return serveOnline();
    const auto deliver = [this](std::vector<DevServer::MessageBody> bodies) {
        // Lets a test alter the replies in place before the client gets them.
        if (Tamper)
            std::ranges::for_each(bodies, Tamper);
        std::ranges::move(bodies, std::back_inserter(answers));
    };
    // Emptied before the loop, so the list is not changed while it is walked. Requests are
    // recorded even when `ServerRuns` is false and nobody answers.
    for (const auto& body : std::exchange(sent, {}))
    {
        requests.push_back(Describe(body));
        if (ServerRuns)
            deliver(session->Handle(body));
    }
    // Comes after the requests, so what the server sends unasked queues behind the replies.
    if (ServerRuns)
        deliver(session->Tick());
}

void LocalGame::RunFrame()
{
    // Handled before the game's frame, so that the screens can already show the answers in it.
    for (DevServer::MessageBody& answer : std::exchange(answers, {}))
        NetworkManager::Receive(std::move(answer));
    // Without a socket the connection would count as lost.
    if (!serveOnline)
        NetworkManager::StopReloginTimer();
    Game::OnFrame();
}

std::string LocalGame::PlainTextOf(const std::string& path, std::size_t index)
{
    return WithoutColors(TextOf(path, index));
}

std::vector<std::string> LocalGame::TakeRequests()
{
    return std::exchange(requests, {});
}

std::vector<std::string> LocalGame::TakePopups()
{
    return std::exchange(popups, {});
}

// Returns the log lines followed by the troubles, and starts both anew for the next call.
std::vector<std::string> LocalGame::TakeLog()
{
    std::vector<std::string> lines = log->GetLines();
    log.emplace();
    std::ranges::move(std::exchange(Troubles, {}), std::back_inserter(lines));
    return lines;
}

void LocalGame::Shot(const std::string& name)
{
    // Takes a picture only when the variable names a folder; otherwise this does nothing.
    if (const char* folder = std::getenv("VANTREL_PICTURES"))
        Pilot::Shot(std::filesystem::path(folder) / (name + ".png"));
}

}
