/*
 * Holds the rules for raising the crafting way, the furnace and single pieces of equipment, and
 * for challenging and sweeping artifact spirits. The upgrade rules open with the same level gate,
 * then compare the materials held with the needs stored on the craft or the piece. GetCraftLimit
 * ties the craft and the furnace to the player's level, and ValidateCraft in turn ties the pieces
 * to those two. The challenge rule works from a grade derived from the location's id.
 */
#include "data/core/Text.h"
#include "data/rules/Checks.h"

#include <fmt/core.h>

namespace Vantrel::Data::DataValidation
{

namespace
{

constexpr int MaxZhuangBeiLevel = 140;
constexpr int DailyTiaoZhanCount = 5;

bool IsLocked(const Player& player)
{
    return player.GetLevelOrLunHuiLevel() < ZhuangBei::ActivedLevel;
}

/// The highest level from which the crafting way or the furnace can still rise.
int GetCraftLimit(const Player& player)
{
    // At player level 205 this is 20 - 10 = 10, so a craft at 10 may still rise and one at 11 may
    // not.
    return player.GetLevelOrLunHuiLevel() / 10 - 10;
}

/// Working on a piece needs the crafting way and the furnace at a level.
ValidationResult ValidateCraft(int qiDaoLevel, int luDingLevel, int needed)
{
    // `needed` is in the caller's unit: whole levels for upgrading, tens of levels for enhancing.
    if (qiDaoLevel < needed)
        return Response("器道等级不足，请先修炼器道");
    if (luDingLevel < needed)
        return Response("炉鼎等级不足，请升级炉鼎");
    return Response();
}

}

ValidationResult ValidateUpgradeQiDao(const Player& player)
{
    if (IsLocked(player))
        return Response(NotEnoughLevel);
    if (GetCraftLimit(player) < player.Equipment.Level)
        return Response("当前器道已经无法修炼，请先提升境界");
    if (player.DunWuDian < player.Equipment.NeedDunWuDian)
        return Response(NotEnoughDunWuDian);
    if (player.DaoYin.TotalDaoYin < player.Equipment.NeedDaoYin)
        return Response("修炼失败，道音不够");
    if (player.DaoYin.TotalQianNeng < player.Equipment.NeedQianNeng)
        return Response("修炼失败，潜能不够");
    return Response();
}

ValidationResult ValidateUpgradeLuDing(const Player& player)
{
    if (IsLocked(player))
        return Response(NotEnoughLevel);
    if (player.Materials.QiangHuaShi < player.Equipment.LuDingNeedQiangHuaShi)
        return Response("升级炼器炉失败，强化石不足");
    if (player.Materials.QiLing < player.Equipment.LuDingNeedQiLing)
        return Response("升级炼器炉失败，器灵不足");
    if (GetCraftLimit(player) < player.Equipment.LuDingLevel)
        return Response("当前炼器炉已经无法升级，请先提升境界");
    return Response();
}

ValidationResult ValidateUpgradeZhuangBei(const Player& player, int zhuangBeiItemId)
{
    if (IsLocked(player))
        return Response(NotEnoughLevel);
    const auto piece = FindById(player.ZhuangBei.Items, zhuangBeiItemId);
    if (!piece)
        return Response("该装备异常，无法升级");
    if (player.Materials.QiLing < piece->NeedQiLing)
        return Response("器灵不足，无法升级装备");
    // Measured against the piece's present level, not the next: a piece at 5 needs both at 5 or
    // more.
    if (auto result = ValidateCraft(player.Equipment.Level, player.Equipment.LuDingLevel, piece->Level);
        !result.IsValidated)
        return result;
    if (player.DunWuDian < piece->NeedDunWuUpgrade)
        return Response(NotEnoughDunWuDian);
    // The player's level sets a moving cap below the fixed one: at level 255 it is 55 / 10 = 5, so
    // a piece at 4 may rise and one at 5 may not. From level 1600 on, the fixed 140 decides.
    if (piece->Level >= MaxZhuangBeiLevel || piece->Level >= (player.GetLevelOrLunHuiLevel() - 200) / 10)
        return Response("升级装备失败，受当前等级限制");
    return Response();
}

ValidationResult ValidateEnhanceZhuangBei(const Player& player, int zhuangBeiItemId)
{
    if (IsLocked(player))
        return Response(NotEnoughLevel);
    const auto piece = FindById(player.ZhuangBei.Items, zhuangBeiItemId);
    if (!piece)
        return Response("该装备异常，无法强化");
    // Level 0 marks a piece that has not been crafted yet.
    if (piece->Level == 0)
        return Response("尚未炼制该装备，无法强化，请先炼制该装备");
    if (player.Materials.QiangHuaShi < piece->NeedQiangHuaShi)
        return Response("强化石不足，无法强化该装备");
    if (player.DunWuDian < piece->NeedDunWuEnhance)
        return Response(NotEnoughDunWuDian);
    // Every two enhancement levels ask for ten more levels of craft and furnace: a piece at 7
    // needs 7 / 2 = 3, met by both from level 30.
    return ValidateCraft(player.Equipment.Level / 10, player.Equipment.LuDingLevel / 10, piece->QiangHuaLevel / 2);
}

ValidationResult ValidateTiaoZhanQiLing(const Player& player, int qiDaoId, const ZhuangBei& zhuangBei)
{
    // Without an entry for this id there is no progress to compare, so the test for completion is
    // skipped.
    if (const KVIntInt* beaten = Extensions::Get(player.Equipment.QiDaoItems, qiDaoId))
    {
        const XianYuanData* land = FindById(GameData::Instance.XianYuans, qiDaoId);
        if (!land)
            return Response(UnknownError);
        if (beaten->Value >= std::ssize(land->SubItems))
            return Response("当前位面器灵已经挑战完成");
    }
    if (player.Equipment.SaoDangTimestamp != 0)
        return Response("正在进行扫荡器灵，请结束扫荡再尝试");
    if (player.Equipment.TiaoZhanCount >= DailyTiaoZhanCount && !player.IsTestGroup)
        return Response("挑战器灵次数已经用完，请明日再试");

    // The grade sets both demands on the piece and follows from the id: id 5 asks for grade 3.
    const int grade = Subtract(qiDaoId, 2);
    // Rounds MaxLevel up to tens, so 11 to 20 make grade 2 and 21 is the least that reaches grade
    // 3.
    if (Subtract(zhuangBei.MaxLevel, 1) / 10 + 1 < grade)
    {
        const auto& locations = GameData::Instance.Locations;
        // The grade also serves as an index to name the location in the message, so it must lie
        // within the table.
        if (grade < 0 || grade >= std::ssize(locations))
            return Response(UnknownError);
        return Response(fmt::format("装备品阶不够，需携带【{}阶】装备才能挑战",
                                    WithoutLastCharacter(GetAt(locations, grade).Name)));
    }
    if (zhuangBei.MaxQiangHuaLevel < grade)
        return Response(fmt::format("装备强化等级不够，需要强化大于【+{}】才能挑战", grade));
    return Response();
}

ValidationResult ValidateGetQiLing(const Player& player, int qiDaoId)
{
    const LianQi& craft = player.Equipment;
    if (Extensions::GetValue(craft.QiDaoItems, qiDaoId) <= 0)
        return Response("请先挑战器灵再进行扫荡");
    // A sweep under way blocks other locations only; asking again for the one being swept passes.
    if (craft.SaoDangTimestamp > 0 && craft.SaoDangId > 0 && craft.SaoDangId != qiDaoId)
        return Response("正在扫荡其他位面器灵，请先结束扫荡");
    return Response();
}

}
