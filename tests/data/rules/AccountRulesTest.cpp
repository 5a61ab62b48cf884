/*
 * Checks the rules for registration, the second password and the shop, then how rules from other
 * areas treat test accounts and reincarnated players. A rule answers through IsValidated and
 * Message, where an empty message means consent.
 */
#include "tests/data/rules/RulesTest.h"

namespace Vantrel::Data::DataValidation
{
namespace
{

TEST_F(RulesTest, RegistrationNeedsAllTextsAndAShortName)
{
    std::string user;
    std::string password;
    std::string name;
    // Six Chinese characters pass although they take 18 bytes in UTF-8. The name with the emoji
    // has six code points but seven UTF-16 units, and its length is reported ahead of its space.
    ExpectChecks([&] { return ValidateUserAndName(user, password, name); },
                 {Is(user, "u", "", "请输入账号"), Is(password, "p", "\t", "请输入密码"),
                  Is(name, "一二三四五六", "\u3000       ", "请输入道号"),
                  Is(name, "一二三四五六", "一二三四 😀", "道号限制在六个字符以内"),
                  Is(name, "一二三四五六", "青 云", "道号不能包含空格")});
}

TEST_F(RulesTest, TheSecondPasswordIsSetOnce)
{
    std::string password;
    ExpectChecks([&] { return ValidateSetPassword2(player, password); },
                 {Below(player.SetPassword2Count, 1, "无设置二级密码次数"), Is(password, " p", "  ", "密码不能为空")});
}

TEST_F(RulesTest, TheShopNeedsMerit)
{
    for (const auto rule : {ValidateGongDeBuyChangeName, ValidateGongDeBuyChangeZhongZu})
        ExpectChecks([&] { return rule(player); }, {AtLeast(player.GongDe, 200, "功德不足")});
}

TEST_F(RulesTest, TestAccountsSkipDailyLimitsButNotLevels)
{
    // One technique in the data keeps ValidateXunDao from refusing because nothing is left to
    // find.
    data.DaoFas.resize(1);
    // The counts 1 and 5 are the first that the trial buff and the challenges refuse.
    player.ShiDao.BuffCount = 1;
    player.Equipment.TiaoZhanCount = 5;
    for (const bool isTestGroup : {false, true})
    {
        player.IsTestGroup = isTestGroup;
        for (const auto rule : {ValidateWenDao, ValidateXunDao, ValidateWorldBossAttack, ValidateShiDaoBuff})
            EXPECT_EQ(rule(player).IsValidated, isTestGroup);
        EXPECT_EQ(ValidateTiaoZhanQiLing(player, 2, player.ZhuangBei).IsValidated, isTestGroup);
    }
    player.Level = 400;
    EXPECT_FALSE(ValidateWorldBossAttack(player).IsValidated);
}

TEST_F(RulesTest, AReincarnationLocksOnlyTheRulesOfThePlainLevel)
{
    // The reincarnation stands for level 800, above the 701 that ValidateWenDao asks for, so level
    // 1 passes there. The rules in the second loop go by player.Level itself.
    data.LunHuis.emplace_back().RequiredLevel = 800;
    player.LunHui.LunHuis = {0};
    player.Level = 1;
    player.IsTestGroup = true;
    data.DaoFas.resize(1);
    for (const auto rule : {ValidateWenDao, ValidateXunDao, ValidateWorldBossAttack, ValidateUpgradeQiDao,
                            ValidateUpgradeLuDing, ValidateAutoRongHeStatus, ValidateAutoZhuZaoMingGeStatus})
        EXPECT_EQ(rule(player).Message, "");

    for (const auto rule : {ValidateUpgradeXiangXing, ValidateUpgradeTianFu, ValidateActiveTianFu})
        EXPECT_EQ(rule(player, 1).Message, NotEnoughLevel);
    EXPECT_EQ(ValidateUpgradeDaoShu(player, data.DaoShus[0]).Message, NotEnoughLevel);
}

}
}
