#include "engine/core/Routine.h"

#include "engine/time/Clock.h"

#include <utility>

namespace Vantrel::Engine
{

Routine::Routine(Routine&& other) noexcept : handle(std::exchange(other.handle, {})) {}

Routine::~Routine()
{
    if (handle)
        handle.destroy();
}

bool Routine::Resume()
{
    const bool ended = Advance();
    await_resume();
    return ended;
}

void Routine::await_suspend(Handle caller)
{
    caller.promise().CanGoOn = [this] { return Advance(); };
}

void Routine::await_resume()
{
    if (const std::exception_ptr failure = std::exchange(handle.promise().Failure, {}))
        std::rethrow_exception(failure);
}

bool Routine::Advance()
{
    const std::function<bool()>& canGoOn = handle.promise().CanGoOn;
    if (!handle.done() && (!canGoOn || canGoOn()))
        handle.resume();
    return handle.done();
}

Until Pause(std::chrono::milliseconds span)
{
    return Until([end = Clock::Steady() + span] { return Clock::Steady() >= end; });
}

}
