#pragma once

#include <functional>
#include <string>

/// The engine's own log: the console, and one listener. Any thread may write to it.
namespace Vantrel::Engine::Log
{

enum class Kind
{
    Info,
    Warning,
    Error,
    /// An exception that left a frame, a click or another callback of the engine.
    Exception,
};

using Listener = std::function<void(Kind kind, const std::string& message)>;

/// Writes one line to standard error and passes it to the listener.
void Write(Kind kind, const std::string& message);

/// Replaces the listener; an empty one removes it. It is called on the thread that writes.
void SetListener(Listener listener);

/// Runs a callback of the game. An exception that leaves it is logged and goes no further.
void Guard(const std::function<void()>& callback);

}
