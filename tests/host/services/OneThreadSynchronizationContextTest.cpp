#include "host/services/OneThreadSynchronizationContext.h"

#include <gtest/gtest.h>

namespace Vantrel
{

TEST(OneThreadSynchronizationContext, OtherThreadsWaitForUpdateAndAFailureLeavesTheRestQueued)
{
    OneThreadSynchronizationContext context;
    std::string calls;
    const auto postFromAnotherThread = [&](const std::function<void()>& callback) {
        std::thread([&] { context.Post(callback); }).join();
    };
    postFromAnotherThread([&] { calls += 'a'; });
    postFromAnotherThread([] { throw std::runtime_error("broken"); });
    postFromAnotherThread([&] { postFromAnotherThread([&] { calls += 'c'; }); });
    postFromAnotherThread([&] { calls += 'b'; });
    context.Post([&] { calls += 'm'; });
    EXPECT_EQ(calls, "m");

    EXPECT_THROW(context.Update(), std::runtime_error);
    EXPECT_EQ(calls, "ma");
    context.Update();
    EXPECT_EQ(calls, "mabc");
}

}
