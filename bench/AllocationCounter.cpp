/*
 * Replaces the plain global `operator new` with one that raises a counter of the calling thread.
 * `AllocationCounter` notes that counter when built and later reports the difference, averaged
 * over the iterations.
 */
#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

namespace
{

thread_local std::int64_t allocations = 0;

}

// The sanitizers bring their own operators and check that they are used in pairs.
#if !defined(__SANITIZE_ADDRESS__) && !defined(__SANITIZE_THREAD__)

[[gnu::noinline]] void* operator new(std::size_t size)
{
    ++allocations;
    // `malloc(0)` may return null, which would pass for exhausted memory.
    if (void* memory = std::malloc(size > 0 ? size : 1))
        return memory;
    throw std::bad_alloc();
}

[[gnu::noinline]] void operator delete(void* memory) noexcept
{
    std::free(memory);
}

void operator delete(void* memory, std::size_t) noexcept
{
    operator delete(memory);
}

#endif

namespace Vantrel::Bench
{

AllocationCounter::AllocationCounter() : start(allocations) {}

void AllocationCounter::Report(benchmark::State& state) const
{
    const auto count = static_cast<double>(allocations - start);
    state.counters["allocations"] = benchmark::Counter(count, benchmark::Counter::kAvgIterations);
}

}
