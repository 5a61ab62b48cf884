#pragma once

#include "host/services/LogManager.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

namespace Vantrel::Client
{

/// Entries that any thread adds and the main thread works off. Every screen and row asks in every frame, so finding it
/// empty costs one load.
template <typename Entry>
class Inbox
{
public:
    void Add(Entry entry)
    {
        const std::scoped_lock lock(locker);
        entries.push_back(std::move(entry));
        filled.store(true, std::memory_order_relaxed);
    }

    /// Takes the entries that are there now and calls `handle(entry, index)` for each, in order and outside the lock.
    /// One that fails is logged and dropped.
    void Drain(const auto& handle)
    {
        if (!filled.load(std::memory_order_relaxed))
            return;
        int index = 0;
        for (const Entry& entry : Take())
        {
            try
            {
                handle(entry, index++);
            }
            catch (const std::exception& error)
            {
                LogManager::Log(error);
            }
        }
    }

private:
    std::vector<Entry> Take()
    {
        const std::scoped_lock lock(locker);
        filled.store(false, std::memory_order_relaxed);
        return std::exchange(entries, {});
    }

    std::mutex locker;
    std::vector<Entry> entries;
    std::atomic<bool> filled = false;
};

}
