/*
 * Exercises the rules for Dao arts and techniques: upgrading, ordering and activating them,
 * finding new ones, and sweeping for potential. Rules for a technique take it as a reference or a
 * pointer, so an item can be tested without belonging to the player. The player supplies the
 * budgets and daily counts it is measured against.
 */
#include "tests/data/rules/RulesTest.h"

namespace Vantrel::Data::DataValidation
{
namespace
{

TEST_F(RulesTest, ADaoArtCostsByItsGradeAndLevel)
{
    DaoShuData& art = data.DaoShus[0];
    // This level belongs to the art's data; the player's own progress is DaoShuItems[0].Value,
    // which ends at 20.
    art.Level = 2;
    ExpectChecks([&] { return ValidateUpgradeDaoShu(player, art); },
                 {NeedsLevel(601), Below(player.GongFa.DaoShuItems[0].Value, 20, "此道术已经满级"), NeedsExp(4400),
                  NeedsDunWuDian(2200)});
}

TEST_F(RulesTest, AnInactiveTechniqueMovesWithinTheOrder)
{
    DaoFaItem item;
    // Orders run from 1 to this maximum, and a smaller number means a higher priority. With false
    // the order moves up from 1 to 2 at most, with true it moves down and stops at 1.
    player.GongFa.MaxShengYanOrder = 2;
    const Check inactive = Is(item.IsActive, false, true, "当前道法激活状态中，无法修改圣言顺序");
    ExpectChecks([&] { return ValidateMoveDaoFa(player, item, false); },
                 {inactive, Below(item.OrderId, 2, "无法再减低道法优先级")});
    ExpectChecks([&] { return ValidateMoveDaoFa(player, item, true); },
                 {inactive, AtLeast(item.OrderId, 2, "无法再提高道法优先级")});
}

TEST_F(RulesTest, ActivatingATechniqueNeedsHolyWords)
{
    DaoFaItem item{.Id = 15};
    const DaoFaItem* given = nullptr;
    int count = 0;
    // Value 6 sets the budget of holy words. For two uses of this technique, 2 words already
    // placed still fit and 3 do not.
    player.GongFa.DaoShuItems.push_back({GongFa::ShengYan, 6});
    ExpectChecks([&] { return ValidateJiHuoDaoFa(player, given, count); },
                 {AtLeast(player.Level, 701, "当前等级无法使用道法"), Is(given, &item, nullptr, "道法验证失败"),
                  AtLeast(item.TotalLevel, 1, "道法不基于等级，无法使用"),
                  Is(count, 2, 0, "使用道法次数小于1，不能激活"),
                  Below(player.GongFa.UsedShengYanCount, 3, "使用道法次数超过圣言等级，不能激活")});

    // An active technique is being switched off, so the count of 0 that was refused above is
    // accepted.
    item.IsActive = true;
    EXPECT_TRUE(ValidateJiHuoDaoFa(player, &item, 0).IsValidated);
}

TEST_F(RulesTest, UpgradingATechniqueEndsWithItsLastStage)
{
    // IsFull is set on purpose: it does not stop an upgrade by itself, whereas IsFullBigLevel
    // does.
    DaoFaItem item{.IsFull = true, .NeedDaoYin = 10, .NeedQianNeng = 20, .NeedDunWuDian = 30};
    const DaoFaItem* given = nullptr;
    ExpectChecks([&] { return ValidateUpgradeDaoFa(player, given); },
                 {AtLeast(player.Level, 701, "当前等级无法使用道法"), Is(given, &item, nullptr, "道法验证失败"),
                  AtLeast(player.DaoYin.TotalDaoYin, 10, "升级道法失败，道音不够"),
                  AtLeast(player.DaoYin.TotalQianNeng, 20, "升级道法失败，潜能不够"), NeedsDunWuDian(30),
                  Is(item.IsFullBigLevel, false, true, "升级道法失败，道法已经满级")});
}

TEST_F(RulesTest, AskingAndSeekingTheDaoHaveTheirChances)
{
    // The two counts are both the limits tested and the numbers quoted in the refusals.
    player.WenDaoCount = 3;
    player.XunDaoCount = 2;
    // This adds an empty pointer, enough for a rule that compares how many techniques are held:
    // two in the data leave one to find, one leaves none.
    player.GongFa.DaoFaItems.resize(1);
    ExpectChecks([&] { return ValidateWenDao(player); },
                 {Idle(player.DaoYin.QianNengTask, "正在闯荡当前位面！请稍后尝试"),
                  Idle(player.DaoYin.WenDaoTask, "正在闻道中！请稍后尝试"),
                  AtLeast(player.Level, 701, "当前等级无法使用闻道功能"),
                  Below(player.DaoYin.WenDaoRequestCount, 3, "闻道失败，请百年后再尝试，每百年增加3次机会")});
    ExpectChecks([&] { return ValidateXunDao(player); },
                 {Idle(player.GongFa.XunDaoTask, "正在寻道中！请稍后尝试"),
                  AtLeast(player.Level, 701, "当前等级无法使用寻道功能"),
                  Is(data.DaoFas, std::vector<DaoFaData>(2), std::vector<DaoFaData>(1), "寻道失败，已经获得所有道法"),
                  Below(player.GongFa.XunDaoRequestedCount, 2, "寻道失败，请百年后再尝试，每百年增加2次机会")});
}

TEST_F(RulesTest, SweepsForPotentialAreLimitedByTheDaoSounds)
{
    XianYuanItem& land = AddItem(player.XianYuan.Items, 7);
    // One sweep is already recorded, and two more call for a total of 180 sounds.
    land.QianNengTimes = 1;
    ExpectChecks([&] { return ValidateQainNeng(player, 7, 2); },
                 {Idle(player.DaoYin.QianNengTask, "正在闯荡当前位面！请稍后尝试"), Exists(land.Id, "未知错误"),
                  AtLeast(player.DaoYin.Total, 180, "扫荡次数不正确，超过最大扫荡次数")});
    // Asking for 0 sweeps is refused with a text of its own.
    EXPECT_EQ(ValidateQainNeng(player, 7, 0).Message, "扫荡次数已满");
}

}
}
