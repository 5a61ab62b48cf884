/*
 * Builds a ranking afresh for each request. It joins the player's own record to the others, drops
 * those that have no place in the requested list, then sorts by the list's score and numbers the
 * rest from one.
 */
#include "data/messages/RankType.h"
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Rivals.h"

namespace Vantrel::DevServer
{

namespace
{

/// Whether the list that `own` asks for has a place for the other.
bool Belongs(RankType type, const RankingRecord& other, const RankingRecord& own)
{
    switch (type)
    {
    case RankType::SameLevel:
        // Levels 11 and 20 fall in one band, since 10 / 10 and 19 / 10 both give 1; level 21
        // starts the next.
        return (other.Level - 1) / 10 == (own.Level - 1) / 10;
    case RankType::SameArea:
        return Helper::GetLocationId(other.Level) == Helper::GetLocationId(own.Level);
    case RankType::ZhongZu:
        return other.ZhongZuId == own.ZhongZuId;
    default:
        return true;
    }
}

std::int64_t GetScore(RankType type, const RankingRecord& record)
{
    switch (type)
    {
    case RankType::DaoHang:
        return record.DaoHang;
    case RankType::ShiDao:
        return record.ShiDaoJiFen;
    case RankType::JinDi:
        return record.JinDiLevel;
    case RankType::ChuDao:
        return record.ChuDao;
    // The lists for one level band, one area or one ZhongZu have no score of their own and rank by
    // level.
    default:
        return record.Level;
    }
}

void SendRanking(Turn& turn, Player&)
{
    const RankType type{turn.Id()};
    const RankingRecord own = Describe(turn.Account);
    RankingResponseModel ranking;
    auto& records = ranking.RankingRecords = GetOthers(turn);
    // The player's record always passes the filter, as it is compared with itself, so the list is
    // never empty.
    records.push_back(own);
    std::erase_if(records, [&](const RankingRecord& record) { return !Belongs(type, record, own); });
    // Of two with one score, the younger has done better.
    std::ranges::sort(records, {}, [&](const auto& record) { return std::pair(-GetScore(type, record), record.Age); });
    // Places are not shared: records equal in score and age still get different numbers.
    int rank = 0;
    for (RankingRecord& record : records)
        record.Id = ++rank;
    turn.Send(ranking);
}

}

RuleTable GetRankingRules()
{
    return {{RequestType::Ranking, SendRanking}};
}

}
