#pragma once

#include <queue>

#include <functional>
#include <mutex>
#include <thread>

namespace Vantrel
{

/// The main-thread queue: work posted from socket and pool threads runs in the next frame.
class OneThreadSynchronizationContext
{
public:
    /// The process's queue. The thread that first asks for it is the main thread.
    static OneThreadSynchronizationContext& Instance();

    /// Runs `callback` at once on the main thread; any other thread queues it for `Update`.
    void Post(std::function<void()> callback);

    /// Runs the queued callbacks in order, those posted meanwhile included. The exception of one ends the call, and
    /// the rest stay queued.
    void Update();

private:
    std::function<void()> Dequeue();

    const std::thread::id mainThreadId = std::this_thread::get_id();
    std::mutex mutex;
    std::queue<std::function<void()>> queue;
};

}
