#include "bench/AllocationCounter.h"
#include "data/core/Number.h"

namespace Vantrel::Bench
{
namespace
{

using Data::Number;

/// One of each operation, as when an upgrade is priced, checked and paid for.
void NumberArithmetic(benchmark::State& state)
{
    Number exp(7.8, 3, 2);
    Number required(4321.5, 2, 2);
    Number buff(1.05);
    const AllocationCounter counter;
    for ([[maybe_unused]] auto iteration : state)
    {
        benchmark::DoNotOptimize(exp);
        benchmark::DoNotOptimize(required);
        benchmark::DoNotOptimize(buff);
        const Number cost = required * buff.Pow(10) / 100;
        benchmark::DoNotOptimize(exp >= cost ? exp - cost + required : exp);
    }
    counter.Report(state);
}
BENCHMARK(NumberArithmetic);

}
}
