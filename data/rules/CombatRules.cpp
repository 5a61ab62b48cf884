/*
 * Decides whether an affinity or a talent may be raised, a talent made active, a trial buff or a
 * boss attack used, and a fortune opened. The two upgrade rules share one path: level gate, item
 * lookup, level cap, free points, then two costs that grow with the item's level. The gate has to
 * come before the cap, which is reckoned from the levels gained since the gate.
 */
#include "data/rules/Checks.h"

namespace Vantrel::Data::DataValidation
{

namespace
{

constexpr char NoSuchTalent[] = "该玩家暂时未拥有此天赋";

/// The locations that the player has left behind since a family opened at `activedLevel`.
int GetLocationsPassed(const Player& player, int activedLevel)
{
    // Whole hundreds only: 250 levels past the opening give 2. Both callers refuse a player below
    // `activedLevel` first, so the difference is not negative here.
    return (player.Level - activedLevel) / 100;
}

}

ValidationResult ValidateUpgradeXiangXing(const Player& player, int xiangXingId)
{
    if (player.Level < XiangXing::ActivedLevel)
        return Response(NotEnoughLevel);
    const auto affinity = FindById(player.XiangXing.Items, xiangXingId);
    if (!affinity)
        return Response(UnknownError);
    // The cap rises by MaxLevel with each location passed, and the first location counts too: with
    // 2 passed it is 3 * MaxLevel.
    if (affinity->Level >= (GetLocationsPassed(player, XiangXing::ActivedLevel) + 1) * XiangXing::MaxLevel)
        return Response("此相性在当前位面已满级");
    if (player.GetAvilableXiangXingDian() <= 0)
        return Response("相性点不足");
    if (player.XianYuan.TotalCount < Multiply(XiangXing::CostXianYuan, affinity->Level + 1))
        return Response(NotEnoughXianYuan);
    if (player.DunWuDian < Multiply(XiangXing::CostDunWuDian, affinity->Level + 1))
        return Response(NotEnoughDunWuDian);
    return Response();
}

ValidationResult ValidateUpgradeTianFu(const Player& player, int tianFuId)
{
    if (player.Level < TianFu::ActivedLevel)
        return Response(NotEnoughLevel);
    const auto talent = FindById(player.TianFu.Items, tianFuId);
    if (!talent)
        return Response(NoSuchTalent);
    // Two caps: the absolute MaxLevel, and one step of LevelCount levels per location. With 1
    // location passed, a talent can rise until it reaches 2 * LevelCount, where the quotient
    // becomes 2.
    if (talent->Level >= TianFu::MaxLevel ||
        GetLocationsPassed(player, TianFu::ActivedLevel) < talent->Level / TianFu::LevelCount)
        return Response("此天赋在当前位面已满级");
    if (player.GetAvilableTianFuDian() <= 0)
        return Response("天赋点不足");
    if (player.DaoXin.TotalCount < Multiply(TianFu::CostDaoXin, talent->Level + 1))
        return Response(NotEnoughDaoXin);
    if (player.DunWuDian < Multiply(TianFu::CostDunWuDian, talent->Level + 1))
        return Response(NotEnoughDunWuDian);
    return Response();
}

ValidationResult ValidateActiveTianFu(const Player& player, int tianFuId)
{
    if (player.Level < TianFu::ActivedLevel)
        return Response(NotEnoughLevel);
    if (!FindById(player.TianFu.Items, tianFuId))
        return Response(NoSuchTalent);
    if (player.TianFu.ActiveId == tianFuId)
        return Response("当前天赋已经激活，不需要再次激活");
    return Response();
}

ValidationResult ValidateShiDaoBuff(const Player& player)
{
    // One use exhausts the buff, except for the test group.
    if (player.ShiDao.BuffCount > 0 && !player.IsTestGroup)
        return Response("当前增益机会已用完，请百年后再来");
    return Response();
}

ValidationResult ValidateWorldBossAttack(const Player& player)
{
    if (player.GetLevelOrLunHuiLevel() < WorldBoss::ActivedLevel)
        return Response("当前界面没有天魔，神界开启伏魔");
    if (player.WorldBoss.AttackCount >= GameData::Instance.CommonConfig.DailyWorldBossCount && !player.IsTestGroup)
        return Response("当日挑战机会已用完，请道友百年后再来");
    return Response();
}

ValidationResult ValidateGetJiYuan(const Player& player, int locationId, int level)
{
    // A stack with nothing left counts as not held, even if it is still in the list.
    const auto isHeld = [&](const JiYuanItem& item) {
        return item.LocationId == locationId && item.Level == level && item.Count > 0;
    };
    return FindIf(player.WorldBoss.JiYuan, isHeld) ? Response() : Response("无此机缘");
}

}
