#pragma once

#include <chrono>
#include <coroutine>
#include <exception>
#include <functional>

namespace Vantrel::Engine
{

/// Work that spans frames, written top to bottom as a coroutine. It may `co_await` an `Until`, a `Pause` or another
/// routine, whose exception it then gets. Destroying a routine abandons it where it waits.
class [[nodiscard]] Routine
{
public:
    struct promise_type
    {
        Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { Failure = std::current_exception(); }

        std::function<bool()> CanGoOn;
        std::exception_ptr Failure;
    };

    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept;
    ~Routine();

    /// Runs the routine as far as it gets without waiting; true once it has ended. The exception that ends it is
    /// thrown from here, once.
    bool Resume();

    bool await_ready() { return Advance(); }
    void await_suspend(Handle caller);
    void await_resume();

private:
    explicit Routine(Handle handle) : handle(handle) {}

    bool Advance();

    Handle handle;
};

/// Waits until a condition holds, asking it now and at each `Routine::Resume`.
class Until
{
public:
    explicit Until(std::function<bool()> condition) : condition(std::move(condition)) {}

    bool await_ready() const { return condition(); }
    void await_suspend(Routine::Handle caller) const { caller.promise().CanGoOn = condition; }
    void await_resume() const {}

private:
    std::function<bool()> condition;
};

/// Waits for a span of the steady clock.
Until Pause(std::chrono::milliseconds span);

}
