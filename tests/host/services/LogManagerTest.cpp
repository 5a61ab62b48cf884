#include "host/services/LogManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "host/Config.h"
#include "host/services/LogHooks.h"
#include "tests/support/LogCapture.h"
#include "tools/devserver/broker/WebServer.h"

#include <gmock/gmock.h>

namespace Vantrel
{

using testing::ElementsAre;

TEST(LogManager, TheTextGoesToTheBrokerPercentEncodedAndOnlyWhileSwitchedOn)
{
    std::vector<std::string> targets;
    {
        const DevServer::WebServer broker(0, [&](const std::string& target) {
            targets.push_back(target);
            return DevServer::WebServer::Answer{"ignored"};
        });
        Config::BrokerServerAddress = broker.GetAddress();
        LogManager::Log("dropped");
        Config::LogToServer = true;
        LogManager::Log("a+b &c=#%\r\n道");
    }
    LogManager::Log("The broker has gone, and that is no failure of the caller");
    Config::LogToServer = false;
    EXPECT_THAT(targets, ElementsAre("/log?message=a%2Bb%20%26c%3D%23%25%0D%0A%E9%81%93"));
}

TEST(LogManager, OnlyADevelopmentBuildTraces)
{
    testing::internal::CaptureStderr();
    LogManager::DevLog("MainUI", "hidden");
    Config::IsDevelopment = true;
    for (const char* tag : {"ProgressBarUI", "MainUI", "PopupMessageUI"})
        LogManager::DevLog(tag, "started");
    LogManager::DevLog("plain");
    LogManager::Log("for the broker alone");
    Config::IsDevelopment = false;
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "【MainUI】【started】\n【】【plain】\n");
}

TEST(LogHooks, OnlyTheEnginesExceptionsAreLogged)
{
    const Testing::LogCapture log;
    LogHooks::HookEngineLog();
    Engine::Log::Write(Engine::Log::Kind::Error, "ignored");
    Engine::Log::Guard([] { throw Engine::Error("Broken"); });
    Engine::Log::Guard([] { throw std::runtime_error("Bad text at line 2"); });
    Engine::Log::SetListener({});
    EXPECT_THAT(log.GetLines(),
                ElementsAre(testing::MatchesRegex("condition: Broken, stacktrace: at .*LogManagerTest.cpp:[0-9]+"),
                            "condition: Bad text at line 2, stacktrace: "));
}

TEST(LogHooks, AnUnhandledExceptionIsLoggedBeforeTheProcessEnds)
{
    const auto crash = [](const auto& thrown) {
        LogManager::SetObserver([](const std::string& line) { std::fprintf(stderr, "<%s>", line.c_str()); });
        LogHooks::HookUnhandledExceptions();
        std::thread([thrown] { throw thrown; }).join();
    };
    EXPECT_DEATH(crash(std::runtime_error("Broken")), "<Broken>");
    EXPECT_DEATH(crash(7), "<----Unhandled Exception！----><.+>");
}

}
