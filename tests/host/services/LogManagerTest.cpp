/*
 * Checks how log lines travel to the broker and what happens when it is slow, silent or gone.
 * While the program runs, Log puts a line into a bounded queue that a background sender empties
 * one request at a time; after Shutdown a call sends its line itself. The tests use a broker that
 * withholds its answers to hold the sender still, which makes the state of the queue predictable.
 * Those about quitting and crashes run in a child process where needed and read its standard
 * error. The settings and the LogManager are global, so tests put back much of what they change.
 */
#include "host/services/LogManager.h"

#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "host/Config.h"
#include "host/services/LogHooks.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"
#include "tests/support/SilentBroker.h"
#include "tools/devserver/broker/WebServer.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

#include <optional>
#include <thread>

namespace Vantrel
{

using namespace std::chrono_literals;
using testing::ElementsAre;
using Clock = std::chrono::steady_clock;

namespace
{

// Supplies a broker that records lines as they arrive but withholds its answers until told to give
// them. It is optional so that a test can replace it by a fresh, silent one. Time-outs return to
// their defaults afterwards.
class RemoteLog : public testing::Test
{
protected:
    ~RemoteLog() override { LogManager::SetTimeoutsForTests({}); }

    bool AwaitLines(std::size_t count) const
    {
        return Testing::Eventually([&] { return broker->GetLines().size() >= count; });
    }

    std::optional<Testing::SilentBroker> broker{std::in_place};
};

}

TEST(LogManager, TheTextGoesToTheBrokerPercentEncodedAndOnlyWhileSwitchedOn)
{
    std::vector<std::string> targets;
    {
        const DevServer::WebServer broker(0, [&](const std::string& target) {
            targets.push_back(target);
            return DevServer::WebServer::Answer{"ignored"};
        });
        Config::BrokerServerAddress = broker.GetAddress();
        // A line logged while the switch is off is not kept for later, so it is missing from the
        // targets below.
        LogManager::Log("dropped");
        Config::LogToServer = true;
        // A space becomes %20 and a plus sign %2B, so the two stay distinct. The last character is
        // three bytes in UTF-8 and gives three escapes.
        LogManager::Log("a+b &c=#%\r\n道");
        // Quitting sends what waits.
        LogManager::Shutdown();
    }
    LogManager::Log("The broker has gone, and that is no failure of the caller");
    Config::LogToServer = false;
    // Undoes the Shutdown above, which would otherwise carry over to later tests.
    LogManager::ResumeForTests();
    EXPECT_THAT(targets, ElementsAre("/log?message=a%2Bb%20%26c%3D%23%25%0D%0A%E9%81%93"));
}

TEST_F(RemoteLog, ALogPathThatNeverAnswersHoldsUpNoCallerAndTheLinesThatGetThroughComeInOrder)
{
    constexpr auto Timeout = 200ms;
    LogManager::SetTimeoutsForTests({.Request = Timeout});
    const std::vector<std::string> sent = {"first", "second 第二", "third", "fourth", "fifth"};

    const Clock::time_point start = Clock::now();
    for (const std::string& line : sent)
        LogManager::Log(line);
    // Five unanswered requests take about a second in the background, so a caller that waited for
    // even one would exceed this.
    EXPECT_LT(Clock::now() - start, Timeout) << "the time-out of a single request";

    ASSERT_TRUE(AwaitLines(sent.size()));
    // A line that timed out has still arrived and is not sent again, or it would appear twice.
    EXPECT_EQ(broker->GetLines(), sent);
}

TEST_F(RemoteLog, AFullQueueDropsNewLinesAndTheBrokerIsToldHowManyBeforeTheNextOne)
{
    LogManager::Log("held");
    // Once "held" has arrived it is with the sender and takes no place in the queue. Of the lines
    // that follow, the first MaxWaitingLines fit and the last 3 are dropped.
    ASSERT_TRUE(AwaitLines(1));
    std::vector<std::string> expected = {"held"};
    for (std::size_t line = 0; line < LogManager::MaxWaitingLines + 3; ++line)
    {
        const std::string text = fmt::format("waiting {}", line);
        LogManager::Log(text);
        if (line < LogManager::MaxWaitingLines)
            expected.push_back(text);
    }

    broker->Answer();
    // Once a line has gone there is room for the next.
    ASSERT_TRUE(AwaitLines(2));
    LogManager::Log("after");
    // The count takes its place after the lines that were waiting and before the first line
    // accepted since.
    expected.insert(expected.end(), {"Log lines dropped: 3", "after"});
    ASSERT_TRUE(AwaitLines(expected.size()));
    EXPECT_EQ(broker->GetLines(), expected);
}

TEST_F(RemoteLog, QuittingSendsWhatWaitsAndGivesAHungRequestOnlyHalfASecond)
{
    broker->Answer();
    for (const char* line : {"one", "two", "three"})
        LogManager::Log(line);
    LogManager::Shutdown();
    EXPECT_THAT(broker->GetLines(), ElementsAre("one", "two", "three"));

    // The old broker was answering; a new one is silent again.
    broker.emplace();
    // With a minute for the request, the half second measured below can only come from the default
    // limit for quitting.
    LogManager::SetTimeoutsForTests({.Request = 1min});
    LogManager::Log("hung");
    LogManager::Log("left behind");
    ASSERT_TRUE(AwaitLines(1));
    const Clock::time_point start = Clock::now();
    LogManager::Shutdown();
    const Clock::duration waited = Clock::now() - start;
    EXPECT_GE(waited, 500ms);
    EXPECT_LT(waited, 1s);

    // Nobody would join a sender now, so each line goes before the caller goes on, with the time-out of a request.
    LogManager::SetTimeoutsForTests({.Request = 200ms});
    const Clock::time_point unanswered = Clock::now();
    LogManager::Log("after quitting, unanswered");
    // The call itself waited out the 200 ms and then returned normally.
    EXPECT_GE(Clock::now() - unanswered, 200ms);
    broker->Answer();
    LogManager::Log("after quitting");
    // The line "left behind" was still queued when the time for quitting ran out, and it is lost.
    EXPECT_THAT(broker->GetLines(), ElementsAre("hung", "after quitting, unanswered", "after quitting"));
}

TEST_F(RemoteLog, ABurstThatFillsTheQueueAndThenSilenceTellsTheBrokerTheExactCountBeforeQuittingEnds)
{
    constexpr std::size_t Burst = 600;
    // A minute for quitting lets the full queue drain instead of being cut off.
    LogManager::SetTimeoutsForTests({.Quit = 1min});
    LogManager::Log("line 0");
    ASSERT_TRUE(AwaitLines(1));
    for (std::size_t line = 1; line < Burst; ++line)
        LogManager::Log(fmt::format("line {}", line));

    broker->Answer();
    LogManager::Shutdown();

    std::vector<std::string> expected;
    for (std::size_t line = 0; line <= LogManager::MaxWaitingLines; ++line)
        expected.push_back(fmt::format("line {}", line));
    expected.push_back(fmt::format("Log lines dropped: {}", Burst - 1 - LogManager::MaxWaitingLines));
    EXPECT_EQ(broker->GetLines(), expected);
}

TEST_F(RemoteLog, LinesFromManyThreadsKeepTheOrderOfEach)
{
    constexpr int Threads = 4;
    constexpr int Lines = 50;
    broker->Answer();
    {
        std::vector<std::jthread> threads;
        for (int thread = 0; thread < Threads; ++thread)
            threads.emplace_back([thread] {
                for (int line = 0; line < Lines; ++line)
                    LogManager::Log(fmt::format("{} {}", thread, line));
            });
    }
    // The 200 lines have to fit the queue even if the sender lags, since a dropped one would never
    // arrive.
    ASSERT_TRUE(AwaitLines(Threads * Lines));

    std::vector<int> next(Threads, 0);
    for (const std::string& line : broker->GetLines())
    {
        // The thread number is a single digit, so the first character is enough.
        const int thread = line[0] - '0';
        EXPECT_EQ(line, fmt::format("{} {}", thread, next.at(thread)++));
    }
    EXPECT_THAT(next, testing::Each(Lines));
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
    // The first line came before the switch, two of the three tags are muted, and Log does not
    // write to standard error. A line without a tag keeps an empty first bracket.
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "【MainUI】【started】\n【】【plain】\n");
}

TEST(LogManager, ALineFromAStaticThatDiesAfterQuittingReachesTheBroker)
{
    const auto quit = [] {
        // Left alive, to answer while the process ends.
        static Testing::SilentBroker& broker = *new Testing::SilentBroker;
        broker.Answer();
        // Made before this process logs, it dies after what logging leaves to run at its end.
        static const struct Late
        {
            // Statics die in the reverse order of their making. The lines are printed because the
            // test sees nothing of the child process but its exit code and standard error.
            ~Late()
            {
                LogManager::Log("from a static");
                for (const std::string& line : broker.GetLines())
                    std::fprintf(stderr, "<%s>", line.c_str());
            }
        } late;
        LogManager::Log("before quitting");
        LogManager::Shutdown();
        std::exit(0);
    };
    EXPECT_EXIT(quit(), testing::ExitedWithCode(0), "^<before quitting><from a static>$");
}

TEST(LogHooks, OnlyTheEnginesExceptionsAreLogged)
{
    const Testing::LogCapture log;
    LogHooks::HookEngineLog();
    Engine::Log::Write(Engine::Log::Kind::Error, "ignored");
    Engine::Log::Guard([] { throw Engine::Error("Broken"); });
    Engine::Log::Guard([] { throw std::runtime_error("Bad text at line 2"); });
    Engine::Log::SetListener({});
    // The text written directly is absent. An Engine::Error brings the place where it was thrown,
    // while a standard exception has none and leaves the stack trace empty.
    EXPECT_THAT(log.GetLines(),
                ElementsAre(testing::MatchesRegex("condition: Broken, stacktrace: at .*LogManagerTest.cpp:[0-9]+"),
                            "condition: Bad text at line 2, stacktrace: "));
}

TEST(LogHooks, AnUnhandledExceptionIsLoggedBeforeTheProcessEnds)
{
    const auto crash = [](const auto& thrown) {
        LogManager::SetObserver([](const std::string& line) { std::fprintf(stderr, "<%s>", line.c_str()); });
        LogHooks::HookUnhandledExceptions();
        // An exception that leaves a thread's function ends the process, whatever the calling
        // thread might catch.
        std::thread([thrown] { throw thrown; }).join();
    };
    EXPECT_DEATH(crash(std::runtime_error("Broken")), "<Broken>");
    // An int carries no message, so a fixed heading and a further line stand in for it.
    EXPECT_DEATH(crash(7), "<----Unhandled Exception！----><.+>");
}

TEST(LogHooks, TheLinesOfAnUnhandledExceptionGoOutWhateverWaitsAndTheProcessEndsWithinItsBounds)
{
    // Waiting lines get 200 ms in total and the crash's own line up to 300 ms after that.
    constexpr LogManager::Timeouts Bounds{.Request = 300ms, .Quit = 200ms};
    const auto crash = [&](std::chrono::milliseconds answerAfter) {
        const DevServer::WebServer broker(0, [&](const std::string& target) {
            std::fprintf(stderr, "<%s>", target.c_str());
            std::this_thread::sleep_for(answerAfter);
            return DevServer::WebServer::Answer{"ignored"};
        });
        Config::BrokerServerAddress = broker.GetAddress();
        Config::LogToServer = true;
        LogManager::SetTimeoutsForTests(Bounds);
        LogHooks::HookUnhandledExceptions();
        // At 20 ms an answer, 300 lines would need 6 seconds, so the crash line has to overtake
        // most of them.
        for (int line = 0; line < 300; ++line)
            LogManager::Log(fmt::format("waiting {}", line));
        std::thread([] { throw std::runtime_error("Broken"); }).join();
    };
    // The queue has its moment, and far more waits than it lets through.
    EXPECT_DEATH(crash(20ms), "</log\\?message=waiting%200>.*</log\\?message=Broken>");
    const Clock::time_point start = Clock::now();
    // The first request never gets its answer, so no second waiting line goes out before the crash
    // line.
    EXPECT_DEATH(crash(1h), "</log\\?message=waiting%200></log\\?message=Broken>");
    // The extra second allows for starting and ending the child process.
    EXPECT_LT(Clock::now() - start, Bounds.Quit + Bounds.Request + 1s);
}

TEST(LogHooks, TheLinesOfAnUnhandledExceptionReachTheBrokerBeforeTheProcessEnds)
{
    const auto crash = [] {
        const DevServer::WebServer broker(0, [](const std::string& target) {
            std::fprintf(stderr, "<%s>", target.c_str());
            return DevServer::WebServer::Answer{"ignored"};
        });
        Config::BrokerServerAddress = broker.GetAddress();
        Config::LogToServer = true;
        LogHooks::HookUnhandledExceptions();
        std::thread([] { throw std::runtime_error("Broken"); }).join();
    };
    EXPECT_DEATH(crash(), "</log\\?message=Broken>");
}

}
