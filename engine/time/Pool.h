#pragma once

#include <functional>
#include <stop_token>

/// The background threads. They are few, and each starts when it is first needed.
namespace Vantrel::Engine::Pool
{

/// Runs `task` on a pool thread, where it may block. An exception that leaves it is logged.
void Run(std::function<void()> task);

/// Blocks until no task runs or waits to run. Not for pool threads.
void WaitUntilIdle();

/// Signalled when the next shutdown begins. Whatever blocks a pool thread for long must end its wait then.
std::stop_token GetShutdownToken();

/// Stops the timers, closes the sockets, drops the tasks that have not begun and joins every thread. The application
/// calls it when it quits, before the code that the callbacks point into goes away. The pool can be used again after
/// it.
void Shutdown();

}
