#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace Vantrel::Bench
{

/// Counts this thread's calls of `operator new` from its construction on.
class AllocationCounter
{
public:
    AllocationCounter();

    /// Shows the count per iteration as "allocations".
    void Report(benchmark::State& state) const;

private:
    std::int64_t start;
};

}
