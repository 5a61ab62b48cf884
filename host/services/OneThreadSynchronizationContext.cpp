/*
 * Brings work from other threads to the main thread: `Post` queues it under a lock, and `Update`
 * takes it out one callback at a time.
 */
#include "host/services/OneThreadSynchronizationContext.h"

namespace Vantrel
{

OneThreadSynchronizationContext& OneThreadSynchronizationContext::Instance()
{
    static OneThreadSynchronizationContext instance;
    return instance;
}

void OneThreadSynchronizationContext::Post(std::function<void()> callback)
{
    if (std::this_thread::get_id() == mainThreadId)
    {
        callback();
        return;
    }
    const std::scoped_lock lock(mutex);
    queue.push(std::move(callback));
}

void OneThreadSynchronizationContext::Update()
{
    // Each callback runs after `Dequeue` has released the lock, so other threads can post
    // meanwhile.
    while (const auto callback = Dequeue())
        callback();
}

std::function<void()> OneThreadSynchronizationContext::Dequeue()
{
    const std::scoped_lock lock(mutex);
    if (queue.empty())
        return {};
    auto callback = std::move(queue.front());
    queue.pop();
    return callback;
}

}
