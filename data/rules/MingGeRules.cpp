/*
 * Answers whether a player may cast, activate, smelt, recast, temper or upgrade a MingGe, and
 * whether MingHun souls may be merged or turned into one. The functions read the player and the
 * tables in `GameData::Instance` and change neither, so the caller carries out the action and pays
 * its cost. Checks run in a fixed order and the first refusal is returned, which makes the order
 * decide the message a player sees. The casting rules build on each other: automatic casting runs
 * its own status check, then the full manual check, which itself begins with three conditions on
 * the location.
 */
#include "data/helper/Helper.h"
#include "data/player/Stacks.h"
#include "data/rules/Checks.h"

namespace Vantrel::Data::DataValidation
{

namespace
{

// Shared by the manual and the automatic check, so that both refuse a full task list with the same
// text.
constexpr char Casting[] = "正在铸造命格！请稍后尝试";
constexpr char NoSuchGrid[] = "命格不存在";
// Counted in the unit of `now` and `ActivateTimestamp`, which have to agree.
constexpr std::int64_t ActivationCooldown = 86'400'000;
constexpr int FullProgress = 100;

// Searches in two steps, first the location's entry and then the item inside it, and gives null
// when either is missing. The location comes first here, while several validators below take the
// item id first; both are plain ints, so a swapped pair still compiles.
std::shared_ptr<MingGeItem> FindGrid(const Player& player, int locationId, int id)
{
    const auto grids = FindById(player.MingGe.Items, locationId);
    return grids ? FindById(grids->Items, id) : nullptr;
}

}

// A location with no dao heart entry is refused just like one whose heart is not full.
ValidationResult ValidateMingGeDaoXin(const Player& player, int locationId)
{
    const auto heart = FindById(player.DaoXin.DaoXinItems, locationId);
    return heart && heart->IsFull ? Response() : Response("大道未圆满");
}

ValidationResult ValidateMingGeXianYuan(const Player& player, int locationId)
{
    const auto land = FindById(player.XianYuan.Items, locationId);
    return land && land->IsFull ? Response() : Response("福地未探索完成");
}

// Looks only at the steps whose required level falls in this location, so a location without such
// steps passes.
ValidationResult ValidateMingGeBengMing(const Player& player, int locationId)
{
    for (const BuffFeatureData& step : GameData::Instance.BenMings)
    {
        if (Helper::GetLocationId(step.RequiredLevel) != locationId)
            continue;
        // A step with no entry counts as unfinished. The made count has to equal the step's
        // maximum: with a `MaxCount` of 10, a value of 9 is refused.
        const KVIntInt* made = Extensions::Get(player.BenMing.MadeItems, step.Id);
        if (!made || made->Value != step.MaxCount)
            return Response("本命未炼制完成");
    }
    return Response();
}

ValidationResult ValidateMingGeZhuZao(const Player& player, int locationId)
{
    // The three checks share one signature, so they can be run from a list; the first that fails
    // supplies the message. A further condition on the location needs the same two parameters to
    // join them.
    for (const auto precondition : {ValidateMingGeDaoXin, ValidateMingGeXianYuan, ValidateMingGeBengMing})
        if (auto result = precondition(player, locationId); !result.IsValidated)
            return result;
    if (IsBusy(player.MingGe.ZhuZaoTasks, player.ShenHun.TaskCountConfig.ZhuZaoMingGe, locationId))
        return Response(Casting);
    const auto grids = FindById(player.MingGe.Items, locationId);
    const DaoXinData* heart = FindById(GameData::Instance.DaoXins, locationId);
    // The limit below reads both the player's entry and the table row, so neither may be null past
    // this point.
    if (!grids || !heart)
        return Response(UnknownError);
    // The limit grows with the player's total: a `TotalCount` of 50 and a `MixTianDao` of 10 allow
    // 5 castings, so the request is refused once `ZhuZaoTimes` is 5.
    if (grids->ZhuZaoTimes >= Divide(player.DaoXin.TotalCount, heart->MixTianDao))
        return Response("铸造次数已达当日上限！请次日尝试");
    if (std::ssize(grids->Items) >= MingGe::MaxMingGe)
        return Response("由于天道压制，目前已达个人命格铸造上限");
    return Response();
}

// Covers what does not depend on a location. It does not read `AutoZhuZaoStatus`, so it can also
// answer while automatic casting is switched off.
ValidationResult ValidateAutoZhuZaoMingGeStatus(const Player& player)
{
    if (player.GetLevelOrLunHuiLevel() < BenMing::MingGeActiveLevel)
        return Response("当前等级无法使用自动铸造");
    if (LacksRongTian(player))
        return Response("请先学习融天之道");
    // Counts the tasks of all locations together; the check for the single location follows in
    // `ValidateMingGeZhuZao`.
    if (std::ssize(player.MingGe.ZhuZaoTasks) >= player.ShenHun.TaskCountConfig.ZhuZaoMingGe)
        return Response(Casting);
    return Response();
}

ValidationResult ValidateAutoZhuZaoMingGe(const Player& player, int locationId, int count)
{
    if (auto result = ValidateAutoZhuZaoMingGeStatus(player); !result.IsValidated)
        return result;
    if (auto result = ValidateMingGeZhuZao(player, locationId); !result.IsValidated)
        return result;
    // The only check that uses `count`; the casting rules above do not scale with it.
    if (auto result = ValidateDaoNianKongJian(player, count); !result.IsValidated)
        return result;
    if (!player.MingGe.AutoZhuZaoStatus)
        return Response("请先开启自动铸造");
    return Response();
}

ValidationResult ValidateActiveMingGe(const Player& player, int id, int locationId, std::int64_t now)
{
    const auto grids = FindById(player.MingGe.Items, locationId);
    // The timestamp belongs to the location's entry, so activating one item holds back the others
    // there too. An elapsed time of exactly the cooldown is allowed. Without an entry this step is
    // skipped and the lookup below refuses.
    if (grids && Subtract(now, grids->ActivateTimestamp) < ActivationCooldown)
        return Response("冷却中");
    return FindGrid(player, locationId, id) ? Response() : Response(NoSuchGrid);
}

// The item's existence is the sole condition; neither a cooldown nor a cost is looked at.
ValidationResult ValidateRongLianMingGe(const Player& player, int id, int locationId)
{
    return FindGrid(player, locationId, id) ? Response() : Response(NoSuchGrid);
}

ValidationResult ValidateChongZhuMingGe(const Player& player, int id, int locationId)
{
    const auto grid = FindGrid(player, locationId, id);
    // The cost is worked out by the item itself, so it can be checked only once the item is found;
    // the merit check's own answer is passed on.
    return grid ? ValidateGongDe(player, grid->GetChongZhuGongDeCost()) : Response(NoSuchGrid);
}

ValidationResult ValidateCuiLianMingGeBuffItem(const Player& player, int locationId, int mingGeItemId, int buffId)
{
    const auto grid = FindGrid(player, locationId, mingGeItemId);
    if (!grid)
        return Response(NoSuchGrid);
    const auto ability = FindById(grid->BuffItems, buffId);
    if (!ability)
        return Response("能力不存在");
    // Progress of 99 may still be tempered, 100 may not.
    if (ability->Progress >= FullProgress)
        return Response("已经淬炼满级");
    // Experience is checked before insight points, so a player short of both is told about
    // experience.
    if (LacksExp(player, grid->GetCuiLianExpCostRate()))
        return Response("修为不足");
    if (player.DunWuDian < grid->GetCuiLianDunWuDianCost())
        return Response("顿悟点不足");
    return Response();
}

ValidationResult ValidateShengJieMingGe(const Player& player, int mingGeItemId, int locationId)
{
    const auto grid = FindGrid(player, locationId, mingGeItemId);
    if (!grid)
        return Response(NoSuchGrid);
    if (grid->Quality == HighestQuality)
        return Response("已达最高阶");
    const auto souls = FindStack(player.MingGe.MingHunItems, locationId, grid->Quality);
    // The item's quality is both the kind of soul needed and the number: an item of quality 3
    // needs 3 souls of quality 3 from the same location.
    if (!souls || souls->Count < grid->Quality)
        return Response("命魂不足");
    return Response();
}

ValidationResult ValidateRongLianMingHun(const Player& player, int locationId, int quality, int count)
{
    if (quality >= HighestQuality)
        return Response("命魂已经最高级，无法熔炼");
    const auto souls = FindStack(player.MingGe.MingHunItems, locationId, quality);
    if (!souls)
        return Response("熔炼失败，命魂不存在");
    // Has to come before the product below: a count of zero or less would make the required number
    // zero or negative, and any stack would satisfy it.
    if (count <= 0)
        return Response("熔炼失败，合成数量错误");
    // One merge uses one soul more than the quality: 2 merges at quality 3 need 2 * 4 = 8 souls.
    if (souls->Count < Multiply(count, quality + 1))
        return Response("熔炼失败，命魂数量不足");
    return Response();
}

ValidationResult ValidateRongZhuMingHun(const Player& player, int locationId, int quality, int count)
{
    const auto souls = FindStack(player.MingGe.MingHunItems, locationId, quality);
    if (!souls)
        return Response("熔铸失败，命魂不存在");
    if (count <= 0)
        return Response("熔铸失败，熔铸数量错误");
    // Here souls are counted one for one, unlike the merge above, where the quality raises the
    // number.
    if (souls->Count < count)
        return Response("熔铸失败，命魂数量不够");
    const auto grids = FindById(player.MingGe.Items, locationId);
    if (!grids)
        return Response(UnknownError);
    if (std::ssize(grids->Items) >= MingGe::MaxMingGe)
        return Response("熔铸失败，由于天道压制，目前已达该位面命格铸造上限");
    // The price rises with count, quality and location. For 2 souls of quality 3 in location 4 it
    // is 2 * 3 * (8 + `RongZhuNeedDunWuDian`).
    if (player.DunWuDian < Multiply(count, quality, Multiply(locationId, 2) + MingHunItem::RongZhuNeedDunWuDian))
        return Response(NotEnoughDunWuDian);
    return Response();
}

}
