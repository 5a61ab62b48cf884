/*
 * Holds the rules for dao fruits and for the dao thoughts that they come from. Each rule finds the
 * fruit or the stack of thoughts first, then tests limits, then prices. Shaping and nurturing run
 * through one routine, ValidateReshaping, fed by a constant with their base cost and messages.
 * Limits on the number of fruits come from two sides: the row of the location from
 * FindLunHuiLocation caps the player's total, while constants cap what one location may
 * contribute.
 */
#include "data/core/Text.h"
#include "data/player/Stacks.h"
#include "data/rules/Checks.h"

namespace Vantrel::Data::DataValidation
{

namespace
{

constexpr int MaxActiveInSameLocation = 2;

/// What sets shaping a fruit apart from nurturing it: the price of its resource, and its refusals.
struct Reshaping
{
    int BaseCost;
    std::string_view NoFruit;
    std::string_view LowQuality;
    std::string_view NoSpirits;
    std::string_view FewSpirits;
    std::string_view LacksResource;
    std::string_view LacksDunWuDian;
};

// BaseCost must match the resource that the caller passes as `resourceHeld`: dao heart here,
// immortal fate in YuDao.
constexpr Reshaping SuDao{
    .BaseCost = DaoNianItem::NingDaoNeedDaoXin,
    .NoFruit = "塑道失败，道果不存在",
    .LowQuality = "塑道失败，道果等级太低",
    .NoSpirits = "塑道失败，缺少道灵，需要{0}个{1}阶道灵",
    .FewSpirits = "塑道失败，道灵数量不够，需要{0}个{1}阶道灵",
    .LacksResource = "道心不够，不能塑道,需要{0}",
    .LacksDunWuDian = "顿悟点不够，不能塑道,需要{0}",
};

constexpr Reshaping YuDao{
    .BaseCost = DaoNianItem::NingDaoNeedXianYuan,
    .NoFruit = "育道失败，道果不存在",
    .LowQuality = "育道失败，道果等级太低",
    .NoSpirits = "育道失败，缺少道灵，需要{0}个{1}阶道灵",
    .FewSpirits = "育道失败，道灵数量不够，需要{0}个{1}阶道灵",
    .LacksResource = "仙缘不够，不能育道，需要{0}",
    .LacksDunWuDian = "顿悟点不够，不能育道，需要{0}",
};

// `resourceHeld` is the player's total of the resource that `way` prices; the DunWuDian cost is
// the same for both ways.
ValidationResult ValidateReshaping(const Player& player, int daoGuoId, const Reshaping& way, int resourceHeld)
{
    const auto fruit = FindById(player.DaoGuo.Items, daoGuoId);
    if (!fruit)
        return Response(way.NoFruit);
    const int quality = fruit->Quality;
    // HuaLingLevel itself is still too low; the fruit must be above it.
    if (quality <= DaoGuo::HuaLingLevel)
        return Response(way.LowQuality);

    // The spirits are keyed by their quality as text, and must be one quality below the fruit, as
    // many as its quality: a fruit of quality 8 takes 8 spirits of quality 7. The messages get the
    // same two numbers in that order.
    const auto spirits = player.DaoGuo.DaoLingItems.find(std::to_string(quality - 1));
    if (spirits == player.DaoGuo.DaoLingItems.end())
        return Response(Format(way.NoSpirits, quality, quality - 1));
    if (spirits->second < quality)
        return Response(Format(way.FewSpirits, quality, quality - 1));

    // Widened before the base cost is added, so that the sum is reckoned in 64 bits as well as the
    // product. A fruit of quality 8 from location 3 costs 8 * (3 + BaseCost).
    const std::int64_t place = fruit->LocationId;
    if (const auto cost = Multiply(quality, place + way.BaseCost); resourceHeld < cost)
        return Response(Format(way.LacksResource, cost));
    if (const auto cost = Multiply(quality, place + DaoNianItem::NingDaoNeedDunWuDian); player.DunWuDian < cost)
        return Response(Format(way.LacksDunWuDian, cost));
    return Response();
}

}

ValidationResult ValidateDaoNianKongJian(const Player& player, int daoNianCount)
{
    // Thoughts and fate souls share one space. Widening the first operand carries the whole sum
    // into 64 bits. With 10 thoughts and 5 souls held, one more needs a buff of 16.
    const std::int64_t needed = std::int64_t{daoNianCount} + player.DaoGuo.DaoNianCount + player.MingGe.MingHunCount;
    if (player.GongFa.GetDaoShuBuff(GongFa::KongJian) < needed)
        return Response("当前空间不足，请先升级空间法则");
    return Response();
}

ValidationResult ValidateHuaDao(const Player& player, int daoGuoId)
{
    // At least one thought must fit, so a full space refuses before the fruit is even looked up.
    if (auto result = ValidateDaoNianKongJian(player, 1); !result.IsValidated)
        return result;
    if (!FindById(player.DaoGuo.Items, daoGuoId))
        return Response("化道失败，道果不存在");
    return Response();
}

ValidationResult ValidateSuDao(const Player& player, int daoGuoId)
{
    return ValidateReshaping(player, daoGuoId, SuDao, player.DaoXin.TotalCount);
}

ValidationResult ValidateYuDao(const Player& player, int daoGuoId)
{
    return ValidateReshaping(player, daoGuoId, YuDao, player.XianYuan.TotalCount);
}

ValidationResult ValidateJiHuoDaoGuo(const Player& player, int daoGuoId)
{
    const auto fruit = FindById(player.DaoGuo.Items, daoGuoId);
    // An active fruit is being switched off, so it passes ahead of the limits; otherwise a player
    // at a limit could not free a place.
    if (fruit && fruit->IsActive)
        return Response();
    const LocationData* location = FindLunHuiLocation(player);
    if (!fruit || !location)
        return Response(UnknownError);
    if (player.DaoGuo.ActiveDaoGuoCount >= location->ActiveDaoGuoCount)
        return Response("由于天道压制，目前已达个人道果激活上限");
    // Counts active fruits of this fruit's own location, so the third one there is refused even
    // when the player's total has room.
    if (CountDaoGuos(player, fruit->LocationId, true) >= MaxActiveInSameLocation)
        return Response("由于天道压制，目前已达当前界面道果激活上限");
    return Response();
}

ValidationResult ValidateUpgradeDaoGuo(const Player& player, int daoGuoId)
{
    const auto fruit = FindById(player.DaoGuo.Items, daoGuoId);
    if (!fruit)
        return Response("当前道果不存在");
    // The fruit's quality is the id of its row in the table.
    const DaoGuoData* quality = FindById(GameData::Instance.DaoGuos, fruit->Quality);
    if (!quality)
        return Response("道果等级异常");
    if (fruit->Level >= quality->MaxLevel)
        return Response("当前道果已满级");
    if (player.DunWuDian < quality->UpgradeDunWuConsume)
        return Response(NotEnoughDunWuDian);
    // The sum is a percentage of UpgradeExp, not an amount: a DaoGuoCost of 2 at level 5 with
    // UpgradeExpConsume 10 asks for 20 percent, or 200 of 1000.
    if (LacksExp(player, GameData::Instance.CommonConfig.DaoGuoCost * fruit->Level + quality->UpgradeExpConsume))
        return Response(NotEnoughExp);
    return Response();
}

ValidationResult ValidateHeDao(const Player& player, int locationId, int quality, int count)
{
    if (quality >= HighestQuality)
        return Response("道念已经最高级，无法合道");
    const auto thoughts = FindStack(player.DaoGuo.DaoNianItems, locationId, quality);
    if (!thoughts)
        return Response("合道失败，道念不存在");
    // Has to precede the price, because a count of zero or less would make a price that any stack
    // can pay.
    if (count <= 0)
        return Response("合道失败，合成数量错误");
    // Each merged thought eats quality + HeDaoBaseCout of the old ones, so higher qualities merge
    // at a worse rate.
    if (thoughts->Count < Multiply(count, quality + DaoNianItem::HeDaoBaseCout))
        return Response("合道失败，道念数量不足");
    return Response();
}

ValidationResult ValidateNingDao(const Player& player, int locationId, int quality, int count)
{
    const auto thoughts = FindStack(player.DaoGuo.DaoNianItems, locationId, quality);
    if (!thoughts)
        return Response("凝道失败，道念不存在");
    if (count <= 0)
        return Response("凝道失败，凝道数量错误");
    if (thoughts->Count < count)
        return Response("凝道失败，道念数量不够");
    const LocationData* location = FindLunHuiLocation(player);
    if (!location)
        return Response(UnknownError);
    if (player.DaoGuo.DaoGuoCount >= location->HasDaoGuoCount)
        return Response("凝道失败，由于天道压制，目前已达个人道果领悟上限");
    // Comparing with the room left, rather than adding `count` to the fruits held, keeps a huge
    // count from overflowing. Inactive fruits take up room too. With a limit of 10 and 8 held, a
    // count of 2 passes and 3 is refused.
    if (count > DaoGuo::MaxDaoGuoCountInSameLoction - CountDaoGuos(player, locationId))
        return Response("凝道失败，由于天道压制，目前已达该位面道果领悟上限");

    const std::int64_t place = locationId;
    if (player.XianYuan.TotalCount < Multiply(count, quality, place + DaoNianItem::NingDaoNeedXianYuan))
        return Response(NotEnoughXianYuan);
    if (player.DaoXin.TotalCount < Multiply(count, quality, place + DaoNianItem::NingDaoNeedDaoXin))
        return Response(NotEnoughDaoXin);
    // The location weighs double in this price alone: 2 fruits of quality 3 from location 4 cost 2
    // * 3 * (8 + NingDaoNeedDunWuDian).
    if (player.DunWuDian < Multiply(count, quality, place * 2 + DaoNianItem::NingDaoNeedDunWuDian))
        return Response(NotEnoughDunWuDian);
    return Response();
}

ValidationResult ValidateHuaLing(const Player& player, int locationId, int quality, int count)
{
    const auto thoughts = FindStack(player.DaoGuo.DaoNianItems, locationId, quality);
    if (!thoughts)
        return Response("化灵失败，道念不存在");
    if (thoughts->Count < count)
        return Response("化灵失败，道念数量不够");
    // Below HuaLingLevel the change is free. From there on, 3 thoughts of quality 7 from location
    // 4 would cost 3 * 7 * 4 * 2 = 168.
    if (quality >= DaoGuo::HuaLingLevel && player.DunWuDian < Multiply(count, quality, locationId, 2))
        return Response(NotEnoughDunWuDian);
    return Response();
}

}
