#pragma once

#include <chrono>
#include <cstddef>
#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The remote log and the console trace. Any thread may use them.
namespace Vantrel::LogManager
{

/// How many lines may wait for the broker. While that many wait, new lines are dropped, and the broker is told how many
/// before the next line that it gets, or on its own once no line waits.
inline constexpr std::size_t MaxWaitingLines = 256;

/// Hands `message` to the broker while `Config::LogToServer` is on, and returns at once. One background sender sends
/// the lines in their order, each request with a time-out of two seconds; a request that fails is dropped. Once
/// quitting has begun, the line is sent before it returns.
void Log(std::string_view message) noexcept;

/// Logs the exception's message, which ends with the place of the throw.
void Log(const std::exception& exception) noexcept;

/// Begins quitting: gives the lines that wait, and the count of those dropped, half a second at most to reach the
/// broker, then cancels the request under way and joins the sender. From then on each line is sent on the thread that
/// logs it. The application calls it when it quits, and the hook of unhandled exceptions before it logs the exception.
/// From the sender's own thread it leaves the sender running.
void Shutdown() noexcept;

/// Prints "【comments】【message】" to the console, in a development build only. The tags of the two widgets that would
/// flood it are ignored.
void DevLog(std::string_view comments, std::string_view message);
void DevLog(std::string_view message);

/// Passes every logged message to `observer` as well, on the thread that logs; an empty one ends that.
void SetObserver(std::function<void(const std::string& message)> observer);

/// How long the sender waits for the broker.
struct Timeouts
{
    /// For each request.
    std::chrono::milliseconds Request = std::chrono::seconds(2);
    /// For the lines that still wait when the application quits.
    std::chrono::milliseconds Quit = std::chrono::milliseconds(500);
};

/// Lets a test shorten or lengthen the waits; `{}` restores them. Nothing else changes them.
void SetTimeoutsForTests(Timeouts timeouts);

/// Ends the quitting that `Shutdown` began, so that the next test in the process logs in the background again, as a
/// fresh process does.
void ResumeForTests();

}
