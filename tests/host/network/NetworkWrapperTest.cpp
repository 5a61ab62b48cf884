/*
 * Drives the client's game connection against a scripted server on a real socket, with a manual
 * clock for the time-outs. The fixture's Init registers two callbacks that store errors and
 * message types, and the tests then break the connection in different ways. After a break they
 * look at Connected and the error count, and often connect anew to show that nothing of the old
 * connection lingers. The callbacks run on other threads, so results are awaited with Eventually.
 */
#include "host/network/NetworkWrapper.h"

#include "engine/core/Error.h"
#include "engine/time/Clock.h"
#include "engine/time/Pool.h"
#include "tests/support/Eventually.h"
#include "tests/support/LogCapture.h"
#include "tests/support/OwnNetwork.h"
#include "tests/support/ScriptedServer.h"

#include <gmock/gmock.h>

#include <future>
#include <latch>

namespace Vantrel
{

namespace
{

using namespace std::chrono_literals;
using Network::Bytes;
using Testing::Eventually;

class Transport : public testing::Test
{
protected:
    Transport() { chain.AddGameEncryptors(); }
    ~Transport() override
    {
        // The callbacks capture this fixture, so the pool has to stop before the members are
        // destroyed.
        Engine::Pool::Shutdown();
        NetworkWrapper::AcknowledgeTimeout = acknowledgeTimeout;
    }

    void Init()
    {
        NetworkWrapper::Init(
            [this](const std::exception& error) {
                lastError = error.what();
                ++errors;
            },
            [this](const Bytes& message) { lastType = message.front(); }, chain);
    }

    // The system completes the handshake for a listening socket, so Init can return before the
    // server accepts.
    void Connect()
    {
        Init();
        server.Accept();
    }

    void ExpectInitToFail()
    {
        EXPECT_THAT([this] { Init(); },
                    testing::ThrowsMessage<Engine::Error>(testing::StartsWith("Connection failed")));
        EXPECT_FALSE(NetworkWrapper::Connected);
    }

    // NetworkWrapper sends bytes as they are, so framing is the caller's part.
    void Send(const Bytes& message) const { NetworkWrapper::Send(chain.Encrypt(message)); }

    /// More than the system buffers for a server that does not read.
    static void Clog() { NetworkWrapper::Send(Bytes(std::size_t{48} << 20)); }

    // The type must differ from the one lastType already holds, or the wait would succeed before
    // the message arrives.
    void ExpectBothDirectionsToWork(std::uint8_t type)
    {
        Send({type, 0});
        EXPECT_EQ(server.Read(), Bytes({type, 0}));
        server.Write({type, 0});
        EXPECT_TRUE(Eventually([&] { return lastType == type; }));
        EXPECT_TRUE(NetworkWrapper::Connected);
    }

    /// The connection has gone down by itself, with an error that says `why`, and a new one works.
    void ExpectToFailAndReconnect(const std::string& why)
    {
        ASSERT_TRUE(Eventually([] { return !NetworkWrapper::Connected; }));
        // Seeing the atomic count is what makes it sound to read the plain string lastError next.
        ASSERT_TRUE(Eventually([&] { return errors == 1; }));
        EXPECT_THAT(lastError, testing::HasSubstr(why));
        Connect();
        ExpectBothDirectionsToWork(2);
    }

    // The time-out is a static that some tests change, so its value is kept here and put back by
    // the destructor.
    const std::chrono::milliseconds acknowledgeTimeout = NetworkWrapper::AcknowledgeTimeout;
    Engine::ManualClock clock;
    Testing::ScriptedServer server;
    Network::FrameChain chain;
    std::atomic<int> errors = 0;
    /// Written before `errors` is counted up.
    std::string lastError;
    std::atomic<int> lastType = 0;
};

}

TEST_F(Transport, SendsFromManyThreadsArriveWholeAndInTheOrderOfTheirCalls)
{
    constexpr int Senders = 4;
    constexpr int Messages = 40;
    // Nothing is read until the senders have been joined, so Send must return although the server
    // takes nothing yet.
    Connect();
    {
        // Together they overfill the system's buffers, so that many are written in pieces.
        std::vector<std::jthread> senders;
        senders.reserve(Senders);
        for (int sender = 0; sender < Senders; ++sender)
            senders.emplace_back([this, sender] {
                for (int number = 0; number < Messages; ++number)
                {
                    // The first byte names the sender and the last one carries the number, in
                    // short and long messages alike. Forty numbers fit a byte.
                    Bytes message(number % 2 == 0 ? 2 : 100'000, static_cast<std::uint8_t>(number));
                    message.front() = static_cast<std::uint8_t>(sender);
                    Send(message);
                }
            });
    }

    std::array<int, Senders> next{};
    for (int count = 0; count < Senders * Messages; ++count)
    {
        const Bytes message = server.Read();
        // Senders may interleave, but the numbers of each one must count up from 0 without a gap.
        ASSERT_EQ(message.at(message.size() - 1), next.at(message.front())++);
    }
    EXPECT_TRUE(NetworkWrapper::WaitUntilSent(30s));
}

TEST_F(Transport, ASendThatHangsForFiveSecondsMarksTheConnectionDown)
{
    Connect();
    Clog();
    // One millisecond short of the limit the connection still counts as up; the next step makes it
    // exactly five seconds.
    clock.Advance(4999ms);
    EXPECT_FALSE(NetworkWrapper::WaitUntilSent(1ms));
    EXPECT_TRUE(NetworkWrapper::Connected);

    clock.Advance(1ms);
    EXPECT_FALSE(NetworkWrapper::Connected);

    // Sending on a connection that is down does not throw.
    Send({1, 0});
    Connect();
    ExpectBothDirectionsToWork(2);
}

TEST_F(Transport, AServerThatClosesIsNoticedOnlyByAFailingSend)
{
    Connect();
    ExpectBothDirectionsToWork(1);
    server.GoDown();
    EXPECT_TRUE(NetworkWrapper::Connected);

    // A send after the peer has closed can still succeed, because the system accepts the bytes
    // before the peer refuses them. Hence the sends are repeated until one fails.
    EXPECT_TRUE(Eventually([&] {
        Send({5, 0});
        return !NetworkWrapper::Connected;
    }));
    ExpectInitToFail();
}

TEST_F(Transport, AResetEndsTheConnectionWithoutWaitingForASend)
{
    Connect();
    ExpectBothDirectionsToWork(1);

    server.Reset();

    ExpectToFailAndReconnect("reset");
}

TEST_F(Transport, APathThatGoesSilentEndsTheConnectionWhenWhatWasSentStaysUnacknowledged)
{
    if (!Testing::OwnNetwork::Enter())
        return;
    // Set before connecting, so that the new socket takes it.
    NetworkWrapper::AcknowledgeTimeout = 200ms;
    Connect();
    ExpectBothDirectionsToWork(1);

    Testing::OwnNetwork::Silence(server.GetClientPort());
    // The time-out runs for unacknowledged data, so something must be under way once the path is
    // silent.
    Send({5, 0});

    ExpectToFailAndReconnect("timed out");
}

TEST_F(Transport, ASocketWhoseAcknowledgeTimeoutTheSystemRefusesStillConnectsAndTheLogSaysSoOnce)
{
    const Testing::LogCapture log;
    // The system takes at most 2^31 - 1 ms.
    NetworkWrapper::AcknowledgeTimeout = std::chrono::milliseconds(std::uint32_t{1} << 31);
    for (const std::uint8_t type : {1, 2})
    {
        Connect();
        ExpectBothDirectionsToWork(type);
    }
    EXPECT_THAT(log.GetLines(), testing::ElementsAre(testing::HasSubstr(
                                    "refused the acknowledgement time-out of the game socket (Invalid")));
}

TEST_F(Transport, AStreamThatIsNoFrameIsReportedAndClosed)
{
    Connect();
    server.WriteRaw({91, 3, 0, 0, 0, 0});

    // An empty read is the end of the stream: the client has closed its side.
    EXPECT_THAT(server.Read(), testing::IsEmpty());
    EXPECT_TRUE(Eventually([&] { return errors == 1; }));
    EXPECT_FALSE(NetworkWrapper::Connected);

    Connect();
    ExpectBothDirectionsToWork(1);
}

TEST_F(Transport, ALateFailureOfAnOldSocketLeavesTheNewConnectionUp)
{
    // The two latches hold the old connection inside its message callback until its replacement is
    // under way, which makes its failure certain to come late.
    std::latch delivering(1);
    std::latch replaced(1);
    NetworkWrapper::Init([this](const std::exception&) { ++errors; },
                         [&](const Bytes&) {
                             delivering.count_down();
                             replaced.wait();
                             throw Engine::Error("Late");
                         },
                         chain);
    server.Accept();
    server.Write({1, 0});
    delivering.wait();

    // Runs on a thread of its own, so that the test can go on to release the old callback even if
    // Init waits for it.
    std::future<void> second = std::async(std::launch::async, [this] { Init(); });
    // The old socket is closed while its callback is still held.
    EXPECT_THAT(server.Read(), testing::IsEmpty());
    replaced.count_down();
    second.get();

    server.Accept();
    ExpectBothDirectionsToWork(2);
}

TEST_F(Transport, OnlyALiteralAddressAndARealPortAreConnectedTo)
{
    // Cut to 16 bits this would be the right port again, so it has to be refused by its range
    // before it is cut.
    Config::GameServerPort += 65536;
    ExpectInitToFail();
    Config::GameServerPort -= 65536;
    // A name that could be resolved is refused as well.
    Config::GameServerIP = "localhost";
    ExpectInitToFail();
}

TEST_F(Transport, AConnectThatHangsEndsWithItsTimeOutADisconnectOrAShutdown)
{
    server.Stall();
    const std::function<void()> endings[] = {[this] { clock.Advance(5s); }, NetworkWrapper::Disconnect,
                                             Engine::Pool::Shutdown};
    for (const auto& end : endings)
    {
        // Shared with the task, which may still be inside set_value when this round of the loop
        // ends.
        const auto done = std::make_shared<std::promise<void>>();
        std::latch begun(1);
        Engine::Pool::Run([&, done] {
            begun.count_down();
            ExpectInitToFail();
            done->set_value();
        });
        begun.wait();
        const std::future<void> ended = done->get_future();
        // Still not ready after 20 ms, so the connect really hangs and does not fail by itself.
        EXPECT_EQ(ended.wait_for(20ms), std::future_status::timeout);
        // The latch tells that the task has started, not that the connect is under way. An ending
        // that comes too early may have nothing to end, so it is repeated.
        EXPECT_TRUE(Eventually([&] {
            end();
            return ended.wait_for(0s) == std::future_status::ready;
        }));
    }
}

TEST_F(Transport, AShutdownDoesNotWaitForAStuckSend)
{
    Connect();
    Clog();

    Engine::Pool::Shutdown();

    // A wait with an hour's allowance has to give up at once after the shutdown.
    EXPECT_FALSE(NetworkWrapper::WaitUntilSent(1h));
}

}
