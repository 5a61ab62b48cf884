/*
 * Runs background work on two sets of threads: up to four for tasks and one for the reactor's asio
 * context. `Workers` adds threads as work comes in, and a work guard keeps them waiting for more
 * until `Join`. `Pool::Shutdown` signals the stop token, joins both sets and then installs a new
 * stop source, after which the pool can start again.
 */
#include "engine/time/Pool.h"

#include "engine/core/Log.h"
#include "engine/time/Reactor.h"

#include <asio/executor_work_guard.hpp>
#include <asio/io_context.hpp>
#include <asio/post.hpp>

#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace Vantrel::Engine
{

namespace
{

constexpr std::size_t MaxTaskThreads = 4;

/// A queue of work and the threads that serve it.
class Workers
{
public:
    explicit Workers(std::size_t maxThreads) : maxThreads(maxThreads) {}

    asio::io_context& GetContext() { return context; }

    void Post(std::function<void()> work)
    {
        const std::scoped_lock lock(mutex);
        ++unfinished;
        asio::post(context, [this, work = std::move(work)]() mutable {
            // The function is moved out and destroyed here, so whatever it captured is gone before
            // the work counts as finished.
            Log::Guard(std::exchange(work, nullptr));
            const std::scoped_lock finishing(mutex);
            if (--unfinished == 0)
                idle.notify_all();
        });
        // The second unfinished piece of work starts a second thread, but a fifth task finds four
        // and waits. While joining, `threads` is walked without the lock and must not grow.
        if (!joining && threads.size() < std::min(unfinished, maxThreads))
            AddThread();
    }

    void WaitUntilIdle()
    {
        std::unique_lock lock(mutex);
        idle.wait(lock, [this] { return unfinished == 0; });
    }

    /// Lets the threads run out of work.
    void Join()
    {
        std::unique_lock lock(mutex);
        joining = true;
        keepRunning.reset();
        // Work needs the mutex to finish, so joining with it held would block forever.
        lock.unlock();
        for (std::thread& thread : threads)
            thread.join();
        lock.lock();
        threads.clear();
        // Work may have come in just as the last thread left.
        for (context.restart(); unfinished > 0; context.restart())
        {
            // This work locks the mutex as well, when it finishes or posts more.
            lock.unlock();
            context.run();
            lock.lock();
        }
        joining = false;
    }

private:
    void AddThread()
    {
        // Without the guard `run` would return, and the thread end, as soon as the queue was
        // empty.
        if (!keepRunning)
            keepRunning.emplace(context.get_executor());
        threads.emplace_back([this] { context.run(); });
        // A program that ends without a shutdown of its own must not leave threads among its dying statics.
        [[maybe_unused]] static const int registered = std::atexit(Pool::Shutdown);
    }

    const std::size_t maxThreads;
    asio::io_context context;
    std::mutex mutex;
    std::condition_variable idle;
    std::optional<asio::executor_work_guard<asio::io_context::executor_type>> keepRunning;
    std::vector<std::thread> threads;
    // Work that is queued or running.
    std::size_t unfinished = 0;
    bool joining = false;
};

struct Threads
{
    Workers Tasks{MaxTaskThreads};
    Workers Waits{1};
    std::mutex ShutdownMutex;
    std::stop_source Shutdown;
};

Threads& GetThreads()
{
    // Never destroyed, because sockets and timers may be statics themselves.
    static Threads& threads = *new Threads;
    return threads;
}

}

asio::io_context& Reactor::GetContext()
{
    return GetThreads().Waits.GetContext();
}

void Reactor::Post(std::function<void()> work)
{
    GetThreads().Waits.Post(std::move(work));
}

void Pool::Run(std::function<void()> task)
{
    // Checked here and again when the task's turn comes, so tasks still queued at a shutdown are
    // dropped. The token is taken now, so it still belongs to that shutdown after the source is
    // replaced.
    if (std::stop_token shutdown = GetShutdownToken(); !shutdown.stop_requested())
        GetThreads().Tasks.Post([task = std::move(task), shutdown = std::move(shutdown)] {
            if (!shutdown.stop_requested())
                task();
        });
}

void Pool::WaitUntilIdle()
{
    GetThreads().Tasks.WaitUntilIdle();
}

std::stop_token Pool::GetShutdownToken()
{
    Threads& threads = GetThreads();
    const std::scoped_lock lock(threads.ShutdownMutex);
    return threads.Shutdown.get_token();
}

void Pool::Shutdown()
{
    Threads& threads = GetThreads();
    threads.Shutdown.request_stop();
    // Tasks that are still running may post to the reactor, so its thread is joined after theirs.
    threads.Tasks.Join();
    threads.Waits.Join();
    const std::scoped_lock lock(threads.ShutdownMutex);
    // A stop request cannot be withdrawn, so later tasks need a new source. Tokens handed out
    // before stay stopped.
    threads.Shutdown = {};
}

}
