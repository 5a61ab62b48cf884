/*
 * Checks size limits, proxies, time-outs and the longest silence of requests against servers in
 * the test's own process. WebServer handlers hold an answer back on a latch or pause within it,
 * and one test writes to a raw socket to pace single header lines. ShortenedSilence brings the
 * longest silence down to a fraction of a second. A latch that holds a handler is released at the
 * end of its test, before the server is destroyed.
 */
#include "engine/http/Http.h"

#include "engine/files/Descriptor.h"
#include "tools/devserver/broker/WebServer.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <gtest/gtest.h>
#include <sys/socket.h>

#include <latch>
#include <thread>

namespace Vantrel::Engine::Http
{

using DevServer::WebServer;
using namespace std::chrono_literals;
using Steady = std::chrono::steady_clock;

TEST(Http, AnAnswerAboveTheLimitIsRefused)
{
    const WebServer server(0, [](const std::string&) { return WebServer::Answer{"12345"}; });
    // The limit is inclusive: five bytes pass at 5 and are refused at 4.
    EXPECT_EQ(Request(server.GetAddress(), {.MaxBytes = 5}).TakeResponse().Body, "12345");
    EXPECT_EQ(Request(server.GetAddress(), {.MaxBytes = 4}).TakeResponse().Outcome, Outcome::TooLarge);
}

TEST(Http, ThisMachineIsNotReachedThroughAProxy)
{
    const WebServer proxy(0, [](const std::string&) { return WebServer::Answer{"proxy"}; });
    const WebServer server(0, [](const std::string&) { return WebServer::Answer{"server"}; });
    setenv("http_proxy", proxy.GetAddress().c_str(), 1);
    // The exception list does not name this machine, so the request code itself has to keep local
    // addresses away from the proxy.
    setenv("no_proxy", "example.org", 1);
    EXPECT_EQ(Request(server.GetAddress(), {}).TakeResponse().Body, "server");
    // Nothing can listen on port 0. The error shows that the request went straight there, since
    // the proxy would have answered.
    EXPECT_EQ(Get("http://127.0.0.2:0/", {}), Outcome::NetworkError);
    // Names under .invalid never resolve, so this body can come only through the proxy.
    EXPECT_EQ(Request("http://broker.invalid/", {}).TakeResponse().Body, "proxy");
}

TEST(Http, ASilentServerHoldsUpNeitherATimedRequestNorACancelledOne)
{
    std::latch asked(1);
    std::latch mayAnswer(1);
    const WebServer server(0, [&](const std::string& target) {
        // A latch must not be counted below zero, so the timed request leaves it alone.
        if (target == "/cancelled")
            asked.count_down();
        mayAnswer.wait();
        return WebServer::Answer{};
    });
    {
        // The request is destroyed at the end of this block while its answer is still held back,
        // so its destructor must not wait for the server. Waiting for the latch first makes sure
        // that the server has the request.
        const Request request(server.GetAddress() + "/cancelled", {});
        asked.wait();
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_EQ(Get(server.GetAddress(), std::chrono::milliseconds(10)), Outcome::NetworkError);
    mayAnswer.count_down();
}

TEST(Http, ARequestThatReceivesNothingForTheLongestSilenceFailsAndKeepsWhatArrived)
{
    constexpr auto Silence = 300ms;
    const ShortenedSilence shortened(Silence);
    std::latch mayAnswer(1);
    // Of these 3000 bytes the first 1000 arrive, and the pause of 20 s after them is far longer
    // than the 300 ms allowed.
    const std::string body(3000, 'x');
    const WebServer server(0, [&](const std::string& target) {
        if (target == "/before-the-headers")
            mayAnswer.wait();
        // A stall that the server would end by itself, with the whole answer.
        return WebServer::Answer{
            .Body = body, .HasLength = target != "/without-a-length", .PauseEvery = 1000, .Pause = 20s};
    });

    // The time-out only keeps the test from hanging.
    constexpr Limits limits{.Timeout = 10s};
    for (const char* target : {"/before-the-headers", "/after-1000-bytes", "/without-a-length"})
    {
        const Steady::time_point start = Steady::now();
        const Response response = Request(server.GetAddress() + target, limits).TakeResponse();
        const auto took = Steady::now() - start;
        // An end before 300 ms would have another cause, and one at 10 s would be the time-out.
        EXPECT_TRUE(took >= Silence && took < limits.Timeout) << target;
        EXPECT_EQ(response.Outcome, Outcome::NetworkError) << target;
        // Nothing arrives before the headers, while the other two targets keep their first 1000
        // bytes. The std::string makes this a comparison of characters and not of pointers.
        EXPECT_EQ(response.Body.size(), target == std::string("/before-the-headers") ? 0 : 1000) << target;
        EXPECT_EQ(response.Error, "Nothing arrived for 300 ms") << target;
    }
    // Get has to obey the same silence as Request.
    const Steady::time_point start = Steady::now();
    EXPECT_EQ(Get(server.GetAddress() + "/before-the-headers", limits.Timeout), Outcome::NetworkError);
    EXPECT_LT(Steady::now() - start, limits.Timeout);
    mayAnswer.count_down();
}

TEST(Http, ASlowAnswerThatKeepsMovingIsNeverCut)
{
    constexpr auto Silence = 500ms;
    const ShortenedSilence shortened(Silence);
    // Seven characters of three bytes each in UTF-8 make 21 bytes. The 20 gaps between them, at
    // 100 ms, come to 2 s, which is four silences of 500 ms. The pauses also split characters,
    // which must arrive whole.
    const std::string body = "慢慢来，不着急";
    // A byte each tenth of a second: the whole takes more than four silences, none of its gaps one.
    const WebServer server(
        0, [&](const std::string&) { return WebServer::Answer{.Body = body, .PauseEvery = 1, .Pause = 100ms}; });

    const Steady::time_point start = Steady::now();
    const Response response = Request(server.GetAddress(), {}).TakeResponse();
    EXPECT_GE(Steady::now() - start, 4 * Silence);
    EXPECT_EQ(response.Outcome, Outcome::Success) << response.Error;
    EXPECT_EQ(response.Body, body);
}

TEST(Http, HeaderLinesThatKeepComingAreNeverCut)
{
    constexpr auto Silence = 300ms;
    const ShortenedSilence shortened(Silence);
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    // Declared before the server thread, which joins when it is destroyed and so does not outlive
    // the socket it accepts on.
    const Descriptor listener(socket(AF_INET, SOCK_STREAM, 0), "listener");
    listener.Check(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), size));
    // The address left the port at 0, so bind chose a free one; this writes it back for the URL
    // below.
    listener.Check(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size));
    // Listening before the thread starts lets the request connect even if accept has not been
    // reached yet.
    listener.Check(listen(listener.Get(), 1));
    // A line each half silence: the headers take more than two silences, and no gap is one.
    const std::jthread server([&] {
        const Descriptor client(accept(listener.Get(), nullptr, nullptr), "client");
        // A client that has given up is the failure that the test reports, so a write to it may fail unnoticed.
        const auto write = [&](std::string_view bytes) {
            // Without MSG_NOSIGNAL, a write to a closed connection would raise SIGPIPE and end the
            // whole test program.
            send(client.Get(), bytes.data(), bytes.size(), MSG_NOSIGNAL);
        };
        // Five lines with 150 ms after each take 750 ms, which is more than two silences of 300
        // ms.
        for (const char* line :
             {"HTTP/1.1 200 OK\r\n", "Content-Length: 2\r\n", "X-First: 1\r\n", "X-Second: 2\r\n", "X-Third: 3\r\n"})
        {
            write(line);
            std::this_thread::sleep_for(Silence / 2);
        }
        write("\r\nok");
        // Until the client has read it all and gone.
        char rest[1024];
        // Closing a socket with unread input can reset the connection and cost the client the
        // body.
        while (recv(client.Get(), rest, sizeof rest, 0) > 0)
            ;
    });

    const Steady::time_point start = Steady::now();
    const Response response = Request(fmt::format("http://127.0.0.1:{}/", ntohs(address.sin_port)), {}).TakeResponse();
    EXPECT_GE(Steady::now() - start, 2 * Silence);
    EXPECT_EQ(response.Outcome, Outcome::Success) << response.Error;
    EXPECT_EQ(response.Body, "ok");
}

}
