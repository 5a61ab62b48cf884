#pragma once

#include <functional>

namespace asio
{
class io_context;
}

/// The pool's one thread that waits for sockets and the timers' alarm. For the engine's own use: whoever starts a wait
/// on it cancels that wait when `Pool::GetShutdownToken` is signalled.
namespace Vantrel::Engine::Reactor
{

/// Outlives every socket and timer, static ones included.
asio::io_context& GetContext();

/// Runs `work` on the reactor's thread, after all that was posted before it. Starts the thread if need be.
void Post(std::function<void()> work);

}
