#include "bench/AllocationCounter.h"
#include "data/helper/ZipHelper.h"
#include "data/tables/GameData.h"
#include "tests/support/SampleGameData.h"

#include <nlohmann/json.hpp>

namespace Vantrel::Bench
{
namespace
{

/// From the packed text to the finished tables. The aim is at most 1.5 times `LoadGameDataFloor`.
void LoadGameData(benchmark::State& state)
{
    const std::string packed = Testing::ReadPackedSampleGameData();
    const AllocationCounter counter;
    for ([[maybe_unused]] auto iteration : state)
        Data::GameData::Load(packed);
    counter.Report(state);
}
BENCHMARK(LoadGameData)->Unit(benchmark::kMillisecond);

/// Only unzips the same JSON and parses it into the library's tree.
void LoadGameDataFloor(benchmark::State& state)
{
    const std::string zipped = Data::ZipHelper::Compress(Testing::ReadSampleGameDataJson());
    const AllocationCounter counter;
    for ([[maybe_unused]] auto iteration : state)
        benchmark::DoNotOptimize(nlohmann::json::parse(Data::ZipHelper::Decompress(zipped)).size());
    counter.Report(state);
}
BENCHMARK(LoadGameDataFloor)->Unit(benchmark::kMillisecond);

}
}
