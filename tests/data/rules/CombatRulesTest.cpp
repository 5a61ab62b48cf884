/*
 * Exercises the rules for affinities, talents, the world boss, crafting and artifact spirits. A
 * test sets up player and data, then hands ExpectChecks a lambda that calls the rule and a list of
 * checks, which pair a field's refused state with the expected text. The lambda captures by
 * reference, so it sees the fields as they are changed. Where a limit grows with the player's
 * level, the test repeats the check at a higher one.
 */
#include "tests/data/rules/RulesTest.h"

namespace Vantrel::Data::DataValidation
{
namespace
{

TEST_F(RulesTest, AnAffinityRisesThirtyFiveLevelsInEachLocation)
{
    XiangXingItem& affinity = AddItem(player.XiangXing.Items, 2);
    XiangXingItem& other = AddItem(player.XiangXing.Items, 3);
    // The first level of an affinity takes no point, so other takes 6 at level 7 and the sum is 39
    // of 40. At level 8 it takes 7 and nothing is left.
    other.Level = 1;
    // Level 600 has earned 40 points, of which an affinity of level 34 has taken 33.
    ExpectChecks([&] { return ValidateUpgradeXiangXing(player, 2); },
                 {Is(player.Level, 600, 500, NotEnoughLevel), Exists(affinity.Id, "未知错误"),
                  Below(affinity.Level, 35, "此相性在当前位面已满级"), Below(other.Level, 8, "相性点不足"),
                  NeedsXianYuan(70), NeedsDunWuDian(245)});

    // Level 601 lifts the limit from 35 to 70. At 69 the points run out; at 70 they are short too,
    // but the limit is reported, so it is tested first.
    player.Level = 601;
    affinity.Level = 69;
    EXPECT_EQ(ValidateUpgradeXiangXing(player, 2).Message, "相性点不足");
    affinity.Level = 70;
    EXPECT_EQ(ValidateUpgradeXiangXing(player, 2).Message, "此相性在当前位面已满级");
}

TEST_F(RulesTest, ATalentRisesEightLevelsInEachLocationUpToSeventyTwo)
{
    TianFuItem& talent = AddItem(player.TianFu.Items, 2);
    ExpectChecks([&] { return ValidateActiveTianFu(player, 2); },
                 {NeedsLevel(401), Exists(talent.Id, "该玩家暂时未拥有此天赋"),
                  Is(player.TianFu.ActiveId, 1, 2, "当前天赋已经激活，不需要再次激活")});
    ExpectChecks([&] { return ValidateUpgradeTianFu(player, 2); },
                 {Is(player.Level, 501, 400, NotEnoughLevel), Exists(talent.Id, "该玩家暂时未拥有此天赋"),
                  Below(talent.Level, 16, "此天赋在当前位面已满级"),
                  Below(player.TianFu.UsedTianFuDian, 10, "天赋点不足"), NeedsDaoXin(112), NeedsDunWuDian(896)});

    // At level 2000 the limit is 72 instead of 16. Both pairs of prices fit 7 and 56 times the
    // level reached: 7 × 16 = 112 and 56 × 16 = 896, then 7 × 72 = 504 and 56 × 72 = 4032.
    player.Level = 2000;
    ExpectChecks([&] { return ValidateUpgradeTianFu(player, 2); },
                 {Below(talent.Level, 72, "此天赋在当前位面已满级"), NeedsDaoXin(504), NeedsDunWuDian(4032)});
}

TEST_F(RulesTest, TheWorldBossAndTheTrialBuffAreLimited)
{
    // The boss's daily limit is read from the configuration, whereas the trial buff allows one use
    // without a setting here.
    data.CommonConfig.DailyWorldBossCount = 3;
    ExpectChecks([&] { return ValidateWorldBossAttack(player); },
                 {AtLeast(player.Level, 401, "当前界面没有天魔，神界开启伏魔"),
                  Below(player.WorldBoss.AttackCount, 3, "当日挑战机会已用完，请道友百年后再来")});
    ExpectChecks([&] { return ValidateShiDaoBuff(player); },
                 {Below(player.ShiDao.BuffCount, 1, "当前增益机会已用完，请百年后再来")});

    player.WorldBoss.AddJiYuan(5, 2, 1);
    JiYuanItem& fortune = *player.WorldBoss.JiYuan[0];
    // The threshold for each field is its present value, so one less, which is location 4, level 1
    // or count 0, must read as no such fortune.
    for (int* field : {&fortune.LocationId, &fortune.Level, &fortune.Count})
        ExpectChecks([&] { return ValidateGetJiYuan(player, 5, 2); }, {AtLeast(*field, *field, "无此机缘")});
}

TEST_F(RulesTest, TheCraftingWayAndTheFurnaceFollowTheLevel)
{
    LianQi& craft = player.Equipment;
    // Distinct needs written by hand show a mix-up between two resources, and keep the test apart
    // from how the needs are derived.
    craft.NeedDunWuDian = 10;
    craft.NeedDaoYin = 20;
    craft.NeedQianNeng = 30;
    craft.LuDingNeedQiangHuaShi = 40;
    craft.LuDingNeedQiLing = 50;
    ExpectChecks([&] { return ValidateUpgradeQiDao(player); },
                 {NeedsLevel(101), Below(craft.Level, 1, "当前器道已经无法修炼，请先提升境界"), NeedsDunWuDian(10),
                  AtLeast(player.DaoYin.TotalDaoYin, 20, "修炼失败，道音不够"),
                  AtLeast(player.DaoYin.TotalQianNeng, 30, "修炼失败，潜能不够")});
    // The furnace limit moves with the player's level, so it is tried at 259, where 15 is the last
    // furnace level that may still rise.
    ExpectChecks([&] { return ValidateUpgradeLuDing(player); },
                 {Is(player.Level, 259, 100, NotEnoughLevel),
                  AtLeast(player.Materials.QiangHuaShi, 40, "升级炼器炉失败，强化石不足"),
                  AtLeast(player.Materials.QiLing, 50, "升级炼器炉失败，器灵不足"),
                  Below(craft.LuDingLevel, 16, "当前炼器炉已经无法升级，请先提升境界")});
}

TEST_F(RulesTest, EquipmentNeedsMaterialsAndCraft)
{
    LianQi& craft = player.Equipment;
    ZhuangBeiItem& piece = AddItem(player.ZhuangBei.Items, 4);
    // The assignment replaces the whole item, so Id has to be repeated or the look-up for 4 would
    // miss it.
    piece = {.Id = 4,
             .Level = 5,
             .QiangHuaLevel = 5,
             .NeedQiangHuaShi = 10,
             .NeedDunWuEnhance = 20,
             .NeedQiLing = 30,
             .NeedDunWuUpgrade = 40};
    ExpectChecks([&] { return ValidateUpgradeZhuangBei(player, 4); },
                 {NeedsLevel(101), Exists(piece.Id, "该装备异常，无法升级"),
                  AtLeast(player.Materials.QiLing, 30, "器灵不足，无法升级装备"),
                  AtLeast(craft.Level, 5, "器道等级不足，请先修炼器道"),
                  AtLeast(craft.LuDingLevel, 5, "炉鼎等级不足，请升级炉鼎"), NeedsDunWuDian(40),
                  AtLeast(player.Level, 260, "升级装备失败，受当前等级限制")});

    // High player and craft levels keep the other limits out of the way, leaving the cap on the
    // piece: 139 may rise, 140 may not.
    player.Level = 2000;
    craft.Level = craft.LuDingLevel = 190;
    ExpectChecks([&] { return ValidateUpgradeZhuangBei(player, 4); },
                 {Below(piece.Level, 140, "升级装备失败，受当前等级限制")});
    ExpectChecks([&] { return ValidateEnhanceZhuangBei(player, 4); },
                 {NeedsLevel(101), Exists(piece.Id, "该装备异常，无法强化"),
                  AtLeast(piece.Level, 1, "尚未炼制该装备，无法强化，请先炼制该装备"),
                  AtLeast(player.Materials.QiangHuaShi, 10, "强化石不足，无法强化该装备"), NeedsDunWuDian(20),
                  AtLeast(craft.Level, 20, "器道等级不足，请先修炼器道"),
                  AtLeast(craft.LuDingLevel, 20, "炉鼎等级不足，请升级炉鼎")});
}

TEST_F(RulesTest, ArtifactSpiritsAreChallengedAndThenSwept)
{
    LianQi& craft = player.Equipment;
    XianYuanData& land = data.XianYuans.emplace_back();
    land.Id = 5;
    // The number of sub-items is the limit for the challenges won in this location, here 10.
    land.SubItems.resize(10);
    // The refusal for weak equipment takes its grade from this name with the last character
    // changed: 真仙界 becomes 真仙阶.
    data.Locations[3].Name = "真仙界";
    // This reference points into the vector, so no further item may be added there while it is in
    // use.
    int& beaten = craft.QiDaoItems.emplace_back(KVIntInt{5, 0}).Value;
    ExpectChecks([&] { return ValidateTiaoZhanQiLing(player, 5, player.ZhuangBei); },
                 {Exists(land.Id, "未知错误"), Below(beaten, 10, "当前位面器灵已经挑战完成"),
                  Is(craft.SaoDangTimestamp, 0, 1, "正在进行扫荡器灵，请结束扫荡再尝试"),
                  Below(craft.TiaoZhanCount, 5, "挑战器灵次数已经用完，请明日再试"),
                  AtLeast(player.ZhuangBei.MaxLevel, 21, "装备品阶不够，需携带【真仙阶】装备才能挑战"),
                  AtLeast(player.ZhuangBei.MaxQiangHuaLevel, 3, "装备强化等级不够，需要强化大于【+3】才能挑战")});
    EXPECT_EQ(ValidateTiaoZhanQiLing(player, 10, player.ZhuangBei).Message, "未知错误");

    // While a sweep is running, a claim has to name the location being swept: SaoDangId 4 refuses
    // a claim for 5.
    craft.SaoDangTimestamp = 1;
    ExpectChecks([&] { return ValidateGetQiLing(player, 5); },
                 {AtLeast(beaten, 1, "请先挑战器灵再进行扫荡"),
                  Is(craft.SaoDangId, 5, 4, "正在扫荡其他位面器灵，请先结束扫荡")});
}

}
}
