#pragma once

#include "tests/support/Installation.h"
#include "tests/support/TestWindow.h"
#include "tools/devserver/broker/Broker.h"

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <optional>

namespace Vantrel::Testing
{

/// Starts the host, as often as a test likes, against the development broker. The requests pass through a relay that
/// records them and lets the test change the answers. The test broker is the same one, under the path "/test".
class StartupFixture : public testing::Test
{
protected:
    using Answer = DevServer::WebServer::Answer;
    using Tampering = std::function<void(const std::string& target, Answer& answer)>;

    using RealTime = std::chrono::steady_clock::time_point;

    struct Request
    {
        std::string Target;
        Engine::Clock::SteadyTime Time;
        /// The frames do not move this clock.
        RealTime Real;
    };

    static constexpr const char* FirstEdition = "first logic, first template, first data";
    static constexpr const char* SecondEdition = "second logic, second template, second data";
    static constexpr const char* UpdateFailed = "更新失败，请检查网络后重试";
    static constexpr const char* Damaged = "游戏文件无法加载，请重新启动游戏";

    StartupFixture();
    ~StartupFixture() override;

    /// Runs the host up to the login screen, whose texts it returns, or up to a dialog. It returns the dialog's text,
    /// having checked that there is no way past it and that OK quits. `atLogin` runs while the login screen is shown.
    std::string Start(const Tampering& tampering = {}, const std::function<void(TestWindow&)>& atLogin = {});

    /// Replaces the answer to each request whose target begins with `prefix`.
    static Tampering Answering(const std::string& prefix, const Answer& answer);

    /// Leaves each request whose target begins with `prefix` unanswered until the fixture ends.
    void HoldOpen(const std::string& prefix);

    /// The requests of the last start whose target begins with `prefix`.
    std::vector<Request> GetRequests(const std::string& prefix = "/");

    /// How many frames the last start drew in a span.
    std::ptrdiff_t CountFrames(RealTime from, RealTime to) const;

    std::map<std::string, std::string> ReadData() const { return Installation::ReadFolder(installation.Data); }

    /// The loading texts that the splash screen drew in the last start, each run of frames with one text as one entry.
    std::vector<std::string> SplashTexts;

    Installation installation;

private:
    Answer Relay(const std::string& target);

    std::mutex mutex;
    std::condition_variable released;
    std::optional<std::string> heldPrefix;
    Tampering currentTampering;
    std::vector<Request> requests;
    std::vector<RealTime> frames;
    DevServer::Broker broker{{.PackageFolder = installation.Offered}};
    DevServer::WebServer relay{0, [this](const std::string& target) { return Relay(target); }};
};

}
