#pragma once

#include <exception>
#include <functional>
#include <string>
#include <string_view>

/// The remote log and the console trace. Any thread may use them.
namespace Vantrel::LogManager
{

/// Sends `message` to the broker while `Config::LogToServer` is on, blocking for two seconds at most; a request that
/// fails is dropped.
void Log(std::string_view message) noexcept;

/// Logs the exception's message, which ends with the place of the throw.
void Log(const std::exception& exception) noexcept;

/// Prints "【comments】【message】" to the console, in a development build only. The tags of the two widgets that would
/// flood it are ignored.
void DevLog(std::string_view comments, std::string_view message);
void DevLog(std::string_view message);

/// Passes every logged message to `observer` as well, on the thread that logs; an empty one ends that.
void SetObserver(std::function<void(const std::string& message)> observer);

}
