/*
 * Reads reward texts of the form `type:count|type:count` and adds each count to the matching
 * amount of the player. `ApplyRewards` grants entry by entry through `Grant`, so the entries ahead
 * of an invalid one are already applied when it throws.
 */
#include "data/core/Text.h"
#include "data/player/Player.h"
#include "data/tables/GameData.h"

namespace Vantrel::Data
{

namespace
{

void Grant(Player& player, ResourceType type, int count)
{
    const auto raise = [count](auto& amount) { amount = Add(amount, count); };
    switch (type)
    {
    // With a speed of 10, a count of 5 and an `ExpInterval` of 5000, this adds 10 * 5 * 60000 /
    // 5000 = 600.
    case ResourceType::Exp:
        // The count is in minutes at the current speed.
        player.Exp.CurrentExp =
            player.Exp.CurrentExp + player.Exp.Speed * count * 60'000 / GameData::Instance.CommonConfig.ExpInterval;
        return player.Exp.Restore();
    case ResourceType::DaoXin:
        // The total is raised before `Restore`, which then works from the new value.
        raise(player.DaoXin.TotalRequestedCount);
        return player.DaoXin.Restore();
    case ResourceType::XianYuan:
        raise(player.XianYuan.TotalCount);
        return player.XianYuan.Restore();
    case ResourceType::DaoHang:
        return raise(player.DaoHang.Count);
    case ResourceType::ShiDaoJiFen:
        return raise(player.ShiDao.JiFen);
    case ResourceType::DunWuDian:
        return raise(player.DunWuDian);
    case ResourceType::DaoYin:
        return raise(player.DaoYin.TotalDaoYin);
    case ResourceType::QianNeng:
        return raise(player.DaoYin.TotalQianNeng);
    case ResourceType::QiLing:
        return raise(player.Materials.QiLing);
    case ResourceType::QiangHuaShi:
        return raise(player.Materials.QiangHuaShi);
    case ResourceType::ChuDao:
        return raise(player.WorldBoss.ChuDao);
    case ResourceType::JieYuan:
        return raise(player.WorldBoss.JieYuan);
    case ResourceType::GongDe:
        // Merit arrives in a message of its own.
        return;
    }
}

}

void Player::ApplyRewards(std::string_view rewards)
{
    // Text without a separator counts as no rewards, so even a single entry needs one.
    if (rewards.find('|') == std::string_view::npos)
        return;
    for (const std::string& entry : Split(rewards, "|"))
    {
        const auto pieces = Split(entry, ":");
        // Skips entries without a colon, such as an empty piece after a closing separator.
        if (pieces.size() < 2)
            continue;
        const auto type = ParseResourceType(pieces[0]);
        const auto count = ParseInt(pieces[1]);
        if (!type || !count)
            throw Error("Invalid reward " + entry);
        Grant(*this, *type, *count);
    }
}

}
