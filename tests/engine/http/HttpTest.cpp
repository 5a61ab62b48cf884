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
