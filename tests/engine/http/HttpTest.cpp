#include "engine/http/Http.h"

#include "tools/devserver/broker/WebServer.h"

#include <gtest/gtest.h>

#include <latch>

namespace Vantrel::Engine::Http
{

using DevServer::WebServer;

TEST(Http, AnAnswerAboveTheLimitIsRefused)
{
    const WebServer server(0, [](const std::string&) { return WebServer::Answer{"12345"}; });
    EXPECT_EQ(Request(server.GetAddress(), {.MaxBytes = 5}).TakeResponse().Body, "12345");
    EXPECT_EQ(Request(server.GetAddress(), {.MaxBytes = 4}).TakeResponse().Outcome, Outcome::TooLarge);
}

TEST(Http, ThisMachineIsNotReachedThroughAProxy)
{
    const WebServer proxy(0, [](const std::string&) { return WebServer::Answer{"proxy"}; });
    const WebServer server(0, [](const std::string&) { return WebServer::Answer{"server"}; });
    setenv("http_proxy", proxy.GetAddress().c_str(), 1);
    setenv("no_proxy", "example.org", 1);
    EXPECT_EQ(Request(server.GetAddress(), {}).TakeResponse().Body, "server");
    EXPECT_EQ(Get("http://127.0.0.2:0/", {}), Outcome::NetworkError);
    EXPECT_EQ(Request("http://broker.invalid/", {}).TakeResponse().Body, "proxy");
}

TEST(Http, ASilentServerHoldsUpNeitherATimedRequestNorACancelledOne)
{
    std::latch asked(1);
    std::latch mayAnswer(1);
    const WebServer server(0, [&](const std::string& target) {
        if (target == "/cancelled")
            asked.count_down();
        mayAnswer.wait();
        return WebServer::Answer{};
    });
    {
        const Request request(server.GetAddress() + "/cancelled", {});
        asked.wait();
        EXPECT_FALSE(request.IsDone());
    }
    EXPECT_EQ(Get(server.GetAddress(), std::chrono::milliseconds(10)), Outcome::NetworkError);
    mayAnswer.count_down();
}

}
