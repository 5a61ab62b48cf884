/*
 * Measures how long a ranking of 100 records takes to decode, and how many allocations it needs.
 * The message is encoded once, before the counter and the timed loop start, so only decoding is
 * measured.
 */
#include "bench/AllocationCounter.h"
#include "data/messages/Responses.h"

namespace Vantrel::Bench
{
namespace
{

std::vector<std::uint8_t> EncodeRanking(int count)
{
    // The `LL` factors keep the products in 64 bits: the first `Age` is 86,400,000 * 400 =
    // 34,560,000,000, too large for an `int`.
    Data::RankingResponseModel ranking;
    for (int rank = 0; rank < count; ++rank)
        ranking.RankingRecords.push_back({
            .Id = 100'000 + rank * 37,
            .Name = "青云子" + std::to_string(rank),
            .Level = 1000 - rank,
            .Age = 86'400'000LL * (400 - rank),
            .ChengHaoCount = 12,
            .ChengHaoId = rank % 20,
            .DaoXin = 5000 - rank,
            .XianYuan = 4000 - rank,
            .DaoHang = 73'000LL * (90'000 - rank),
            .ShiDaoJiFen = 30'000 - rank,
            .LunHui = "[1,2,3]",
            .ZhongZuId = rank % 8 + 1,
            .JinDiLevel = 300 - rank,
            .ChuDao = 900 - rank,
            .IsZuZhang = rank < 8 ? 1 : 0,
        });
    return ranking.ToBytes();
}

void DecodeRanking100(benchmark::State& state)
{
    const std::vector<std::uint8_t> body = EncodeRanking(100);
    const AllocationCounter counter;
    for ([[maybe_unused]] auto iteration : state)
    {
        // A new model each time makes every iteration pay for its own record list, rather than
        // reuse the memory of the one before.
        Data::RankingResponseModel ranking;
        ranking.FromBytes(body);
        benchmark::DoNotOptimize(ranking.RankingRecords.data());
    }
    counter.Report(state);
    state.SetBytesProcessed(state.iterations() * std::ssize(body));
}
BENCHMARK(DecodeRanking100)->Unit(benchmark::kMicrosecond);

}
}
