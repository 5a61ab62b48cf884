/*
 * Holds the rules for dao arts, for techniques and for the ways to earn what they cost: asking,
 * seeking and sweeping. Small helpers carry the shared gates: one opens the techniques, one makes
 * sure that neither sweeping nor asking is under way, and one counts the chances used. Techniques
 * come in as pointers that may be null, so their gate must run before a rule reads the item.
 */
#include "data/helper/Helper.h"
#include "data/rules/Checks.h"

namespace Vantrel::Data::DataValidation
{

namespace
{

ValidationResult ValidateDaoFaOpen(const Player& player, const DaoFaItem* daoFaItem)
{
    if (player.GetLevelOrLunHuiLevel() < GongFa::DaoFaActivedLevel)
        return Response("当前等级无法使用道法");
    if (!daoFaItem)
        return Response("道法验证失败");
    return Response();
}

ValidationResult ValidateDaoYinIdle(const Player& player)
{
    if (player.DaoYin.QianNengTask)
        return Response("正在闯荡当前位面！请稍后尝试");
    if (player.DaoYin.WenDaoTask)
        return Response("正在闻道中！请稍后尝试");
    if (player.GetLevelOrLunHuiLevel() < DaoYin::ActivedLevel)
        return Response("当前等级无法使用闻道功能");
    return Response();
}

// `granted` also fills the placeholder in `refusal`, so the player reads the number of chances.
// With 3 granted, the fourth try is refused, except for the test group.
ValidationResult ValidateChances(const Player& player, int used, int granted, std::string_view refusal)
{
    if (used >= granted && !player.IsTestGroup)
        return Response(Format(refusal, granted));
    return Response();
}

}

ValidationResult ValidateUpgradeDaoShu(const Player& player, const DaoShuData& daoShuData)
{
    if (player.Level < GongFa::DaoShuActivedLevel)
        return Response(NotEnoughLevel);
    // Both are taken in 64 bits, so that the sums and products below are too.
    const std::int64_t grade = daoShuData.Level;
    const std::int64_t level = Extensions::GetValue(player.GongFa.DaoShuItems, daoShuData.Id);
    // The cap scales with the grade: an art of grade 3 stops at 3 * DaoShuMaxLevelRatio.
    if (level >= grade * GongFa::DaoShuMaxLevelRatio)
        return Response("此道术已经满级");
    // The product is a percentage of UpgradeExp. Going from level 2 to 3 in grade 3 asks for 3 *
    // (3 + DaoShuXiuWeiCost) percent.
    if (LacksExp(player, static_cast<double>(Multiply(level + 1, grade + GongFa::DaoShuXiuWeiCost))))
        return Response(NotEnoughExp);
    if (player.DunWuDian < Multiply(level + 1, grade * 10 + GongFa::DaoShuDunWuDianCost))
        return Response(NotEnoughDunWuDian);
    return Response();
}

ValidationResult ValidateMoveDaoFa(const Player& player, const DaoFaItem& daoFaItem, bool moveUp)
{
    if (daoFaItem.IsActive)
        return Response("当前道法激活状态中，无法修改圣言顺序");
    // Order 1 is the highest priority, so moving down raises OrderId towards MaxShengYanOrder and
    // moving up lowers it towards 1.
    if (!moveUp && daoFaItem.OrderId >= player.GongFa.MaxShengYanOrder)
        return Response("无法再减低道法优先级");
    if (moveUp && daoFaItem.OrderId <= 1)
        return Response("无法再提高道法优先级");
    return Response();
}

ValidationResult ValidateJiHuoDaoFa(const Player& player, const DaoFaItem* daoFaItem, int count)
{
    if (auto result = ValidateDaoFaOpen(player, daoFaItem); !result.IsValidated)
        return result;
    if (daoFaItem->TotalLevel <= 0)
        return Response("道法不基于等级，无法使用");
    // An active technique is being switched off, which needs neither a count nor points, so it
    // passes before both are tested.
    if (daoFaItem->IsActive)
        return Response();
    if (count <= 0)
        return Response("使用道法次数小于1，不能激活");
    // Points already bound to techniques are taken off first. With 12 left and a cost of 4 per
    // use, a count of 3 passes and 4 does not.
    const int points = Subtract(player.GongFa.GetDaoShuBuff(GongFa::ShengYan), player.GongFa.UsedShengYanCount);
    if (Divide(points, Helper::GetShengYanCost(daoFaItem->Id)) < count)
        return Response("使用道法次数超过圣言等级，不能激活");
    return Response();
}

ValidationResult ValidateUpgradeDaoFa(const Player& player, const DaoFaItem* daoFaItem)
{
    if (auto result = ValidateDaoFaOpen(player, daoFaItem); !result.IsValidated)
        return result;
    if (player.DaoYin.TotalDaoYin < daoFaItem->NeedDaoYin)
        return Response("升级道法失败，道音不够");
    if (player.DaoYin.TotalQianNeng < daoFaItem->NeedQianNeng)
        return Response("升级道法失败，潜能不够");
    if (player.DunWuDian < daoFaItem->NeedDunWuDian)
        return Response(NotEnoughDunWuDian);
    // Both flags must be set to refuse; a technique with only one of them can still be raised.
    if (daoFaItem->IsFull && daoFaItem->IsFullBigLevel)
        return Response("升级道法失败，道法已经满级");
    return Response();
}

ValidationResult ValidateWenDao(const Player& player)
{
    if (auto result = ValidateDaoYinIdle(player); !result.IsValidated)
        return result;
    return ValidateChances(player, player.DaoYin.WenDaoRequestCount, player.WenDaoCount,
                           "闻道失败，请百年后再尝试，每百年增加{0}次机会");
}

ValidationResult ValidateXunDao(const Player& player)
{
    if (player.GongFa.XunDaoTask)
        return Response("正在寻道中！请稍后尝试");
    if (player.GetLevelOrLunHuiLevel() < GongFa::DaoFaActivedLevel)
        return Response("当前等级无法使用寻道功能");
    // Compares the number of techniques held with the size of the table.
    if (player.GongFa.DaoFaItems.size() >= GameData::Instance.DaoFas.size())
        return Response("寻道失败，已经获得所有道法");
    return ValidateChances(player, player.GongFa.XunDaoRequestedCount, player.XunDaoCount,
                           "寻道失败，请百年后再尝试，每百年增加{0}次机会");
}

ValidationResult ValidateQainNeng(const Player& player, int locationId, int count)
{
    if (auto result = ValidateDaoYinIdle(player); !result.IsValidated)
        return result;
    const auto land = FindById(player.XianYuan.Items, locationId);
    if (!land)
        return Response(UnknownError);
    // The dao sounds in Total set how many sweeps a location allows, and those already made are
    // taken off: a total of 600 at 100 per sweep allows 6, and after 4 only 2 remain.
    if (Subtract(Divide(player.DaoYin.Total, DaoYin::GetNeedDaoYin(locationId)), land->QianNengTimes) < count)
        return Response("扫荡次数不正确，超过最大扫荡次数");
    // Comes after the upper limit, so a count of 0 with no sweeps left is answered as used up
    // rather than as too many.
    if (count <= 0)
        return Response("扫荡次数已满");
    return Response();
}

}
