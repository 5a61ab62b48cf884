/*
 * Throws an Error inside Log::Guard and expects its message, file and line at the listener.
 */
#include "engine/core/Log.h"

#include "engine/core/Error.h"

#include <gmock/gmock.h>

namespace Vantrel::Engine
{

TEST(Log, AGuardedExceptionReachesTheListenerWithItsPlace)
{
    testing::MockFunction<void(Log::Kind, const std::string&)> listener;
    EXPECT_CALL(listener, Call(Log::Kind::Exception, testing::MatchesRegex("Broken at .*LogTest.cpp:[0-9]+")));

    Log::SetListener(listener.AsStdFunction());
    Log::Guard([] { throw Error("Broken"); });
    // The listener refers to a local mock, so it is removed first.
    Log::SetListener({});
}

}
