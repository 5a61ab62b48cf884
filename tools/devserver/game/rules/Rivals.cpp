/*
 * Builds the ranking records of the other cultivators: made-up ones derived from the player's own
 * record, and the characters of other accounts. Describe makes a record from an account, GetRivals
 * scales it by the lead of each row in Rivals, and GetOthers appends the real characters. No dice
 * are involved, so an unchanged account gets the same rivals, and the same chiefs, on each call.
 */
#include "tools/devserver/game/rules/Rivals.h"

namespace Vantrel::DevServer
{

namespace
{

// The place of a row in Rivals matters too: early rows get the titles and the posts of chief.
struct Rival
{
    std::string_view Name;
    /// Levels ahead of the player.
    int Lead;
};

constexpr Rival Rivals[] = {
    {"太虚真人", 24}, {"凌霜仙子", 11},  {"赤松子", 5},     {"玄机散人", 2},   {"月照寒江", 1},  {"青崖客", 0},
    {"白鹿书生", 0},  {"紫烟", -1},      {"铁冠道人", -2},  {"南山樵夫", -4},  {"一叶孤舟", -7}, {"听雨楼主", -13},
    {"小石头", -22},  {"云中鹤影", -35}, {"醉卧松云", -50}, {"初入山门", -80},
};

/// The figure, made larger or smaller by a hundredth for each level of the lead.
template <typename T>
T Scale(T figure, int lead)
{
    // A lead of 24 makes 124 out of 100, and one of -80 makes 20.
    return Saturate<T>(static_cast<double>(figure) * (100 + lead) / 100);
}

}

RankingRecord Describe(const Account& account)
{
    const Player& player = *account.Player;
    return {.Name = player.Name,
            .Level = player.Level,
            .Age = Saturate<std::int64_t>(player.Age),
            .ChengHaoCount = player.ChengHao.ActiveLocation,
            .ChengHaoId = player.ChengHao.ActiveId,
            .DaoXin = player.DaoXin.TotalCount,
            .XianYuan = player.XianYuan.Total,
            .DaoHang = player.DaoHang.Count,
            .ShiDaoJiFen = player.ShiDao.JiFen,
            .LunHui = ToJson(player.LunHui.LunHuis),
            .ZhongZuId = player.ZhongZu.Id,
            .JinDiLevel = player.JinDi.TaotalTiaoZhanCount,
            .ChuDao = player.WorldBoss.ChuDao,
            .IsZuZhang = account.IsZuZhang};
}

std::vector<RankingRecord> GetRivals(const Account& account)
{
    const RankingRecord own = Describe(account);
    const int location = Helper::GetLocationId(own.Level);
    // Stays 0 below that level, and then the rivals get no race and no chief.
    const int races = own.Level >= JinDi::ActivedLevel ? Saturate<int>(Tables.ZhongZus.size()) : 0;
    const int titles = Saturate<int>(Tables.ChengHaos.size());

    std::vector<RankingRecord> rivals;
    for (const auto& [name, lead] : Rivals)
    {
        const int index = Saturate<int>(rivals.size());
        // Levels stay within the player's own hundred: in location 3 that is 201 to 300, so level
        // 205 with a lead of -7 becomes 201. Age runs the other way, as a lead of 24 scales it to
        // 86 percent, and the term with the index adds to it row by row.
        RankingRecord& rival = rivals.emplace_back(RankingRecord{
            .Name = std::string(name),
            .Level = std::clamp(own.Level + lead, location * 100 - 99, location * 100),
            .Age = Scale(own.Age, 10 - lead) + std::int64_t{1000} * Tables.CommonConfig.YearScale * index,
            .XianYuan = Scale(own.XianYuan, lead),
            .ShiDaoJiFen = Scale(own.ShiDaoJiFen, lead),
            .LunHui = lead > -10 ? own.LunHui : "[]",
            .JinDiLevel = Scale(own.JinDiLevel, lead),
            .ChuDao = Scale(own.ChuDao, lead),
        });
        rival.DaoHang = Helper::GetBaseDaoHang(rival.Level, false);
        if (index < titles && lead >= 0)
        {
            rival.ChengHaoId = Tables.ChengHaos[index].Id;
            rival.ChengHaoCount = rival.ChengHaoId < ChengHao::FirstUpgradableId ? location : index;
        }
        if (races > 0)
        {
            rival.ZhongZuId = Tables.ZhongZus[index % races].Id;
            // The first rows cover each race once, and each of them is chief unless the player
            // holds that post. With 5 races, index 5 is back at the first race as a plain member.
            rival.IsZuZhang = index < races && !(account.IsZuZhang && rival.ZhongZuId == own.ZhongZuId);
        }
    }
    return rivals;
}

std::vector<RankingRecord> GetOthers(const Turn& turn)
{
    std::vector<RankingRecord> others = GetRivals(turn.Account);
    // Accounts are told apart by address, not by name or id.
    for (const auto& account : turn.World.Accounts.GetAll())
        if (account.get() != &turn.Account)
            others.push_back(Describe(*account));
    return others;
}

bool IsNameTaken(const World& world, std::string_view name)
{
    // The present name of the one who asks counts as taken as well.
    return std::ranges::any_of(Rivals, [&](const Rival& rival) { return rival.Name == name; }) ||
           FindIf(world.Accounts.GetAll(), [&](const Account& account) { return account.Player->Name == name; });
}

}
