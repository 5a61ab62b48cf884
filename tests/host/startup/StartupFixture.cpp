#include "tests/host/startup/StartupFixture.h"

#include "engine/files/Files.h"
#include "engine/http/Http.h"
#include "host/Config.h"
#include "host/services/LogManager.h"
#include "host/startup/Startup.h"
#include "host/storage/SignedFiles.h"
#include "host/ui/Screens.h"

#include <algorithm>

namespace Vantrel::Testing
{

using namespace std::chrono_literals;

namespace
{

std::string ReadAndConfirmDialog(TestWindow& window)
{
    std::string text = TestWindow::TextOf("TextMessage");
    Pilot::Click("ButtonMask");
    for (int frame = 0; frame < 5; ++frame)
        window.Frame();
    EXPECT_FALSE(TestWindow::Shows("ButtonNo") || TestWindow::Shows("Login") || Engine::IsQuitting()) << text;
    Pilot::Click("ButtonYes");
    EXPECT_TRUE(Engine::IsQuitting()) << text;
    return text;
}

}

StartupFixture::StartupFixture()
{
    Engine::Files::DataFolder = installation.Data;
    Engine::Files::PackageFolder = installation.Package;
    Game::TrustedKey = Installation::GetPublicKey();
}

StartupFixture::~StartupFixture()
{
    {
        const std::scoped_lock lock(mutex);
        heldPrefix.reset();
    }
    released.notify_all();
    Config::LogToServer = false;
}

std::string StartupFixture::Start(const Tampering& tampering, const std::function<void(TestWindow&)>& atLogin)
{
    {
        const std::scoped_lock lock(mutex);
        currentTampering = tampering;
        requests.clear();
    }
    frames.clear();
    Config::BrokerServerAddress = relay.GetAddress();
    Config::BrokerServerAddressTest = relay.GetAddress() + "/test";
    Config::GameServerIP = "127.0.0.1";
    Config::IsMaintaining = false;
    Config::AssetConfig.reset();

    SplashTexts.clear();

    Game::OnCreated();
    TestWindow window(Game::OnFrame);
    Engine::Routine startup = Game::OnStarted();
    // As the program does, before the first frame.
    startup.Resume();
    while (!TestWindow::Shows("TextMessage") && !TestWindow::Shows("Login"))
    {
        startup.Resume();
        window.Frame(50ms);
        if (const std::string drawn = TestWindow::TextOf("TextLoading");
            TestWindow::Shows("TextLoading") && (SplashTexts.empty() || SplashTexts.back() != drawn))
            SplashTexts.push_back(drawn);
        frames.push_back(std::chrono::steady_clock::now());
        std::this_thread::sleep_for(1ms);
    }
    window.Frame();

    std::string outcome = TestWindow::TextOf("TextLogic") + ", " + TestWindow::TextOf("TextTemplate") + ", " +
                          TestWindow::TextOf("TextData");
    if (TestWindow::Shows("TextMessage"))
        outcome = ReadAndConfirmDialog(window);
    else if (atLogin)
        atLogin(window);
    Game::OnDestroyed();
    // The program would end here; a start after this one begins as in a fresh process.
    LogManager::ResumeForTests();
    return outcome;
}

StartupFixture::Tampering StartupFixture::Answering(const std::string& prefix, const Answer& answer)
{
    return [=](const std::string& target, Answer& original) {
        if (target.starts_with(prefix))
            original = answer;
    };
}

void StartupFixture::HoldOpen(const std::string& prefix)
{
    const std::scoped_lock lock(mutex);
    heldPrefix = prefix;
}

std::vector<StartupFixture::Request> StartupFixture::GetRequests(const std::string& prefix)
{
    const std::scoped_lock lock(mutex);
    std::vector<Request> found = requests;
    std::erase_if(found, [&](const Request& request) { return !request.Target.starts_with(prefix); });
    return found;
}

std::ptrdiff_t StartupFixture::CountFrames(RealTime from, RealTime to) const
{
    return std::ranges::count_if(frames, [&](RealTime frame) { return from <= frame && frame < to; });
}

StartupFixture::Answer StartupFixture::Relay(const std::string& target)
{
    {
        std::unique_lock lock(mutex);
        if (heldPrefix && target.starts_with(*heldPrefix))
        {
            requests.push_back({target, Engine::Clock::Steady()});
            released.wait(lock, [&] { return !heldPrefix; });
            return {};
        }
    }
    const std::string path = target.starts_with("/test") ? target.substr(5) : target;
    Answer answer{Engine::Http::Request(broker.GetAddress() + path, {}).TakeResponse().Body};

    const std::scoped_lock lock(mutex);
    requests.push_back({target, Engine::Clock::Steady(), std::chrono::steady_clock::now()});
    if (currentTampering)
        currentTampering(target, answer);
    return answer;
}

}
