/*
 * Decides when dao hearts may be fused, by hand or automatically, and when comprehending may
 * start. ValidateFusionSlot is the shared base of the fusion rules. Automatic fusion chains the
 * rule for its switch, the rule for a single fusion and the space rule for thoughts, and passes on
 * the first refusal.
 */
#include "data/rules/Checks.h"

namespace Vantrel::Data::DataValidation
{

namespace
{

constexpr char Fusing[] = "正在融合天道！请稍后尝试";

// A running LearnTask blocks fusion altogether, however many slots are free.
ValidationResult ValidateFusionSlot(const Player& player)
{
    if (player.DaoXin.LearnTask)
        return Response("正在悟道！请稍后尝试");
    if (std::ssize(player.DaoXin.RongHeTasks) >= player.ShenHun.TaskCountConfig.RongHeTianDao)
        return Response(Fusing);
    return Response();
}

}

ValidationResult ValidateAutoRongHeStatus(const Player& player)
{
    if (player.GetLevelOrLunHuiLevel() < GongFa::DaoShuActivedLevel)
        return Response("当前等级无法使用自动融天");
    if (LacksRongTian(player))
        return Response("请下学习对应道术");
    return ValidateFusionSlot(player);
}

ValidationResult ValidateRongHeTianDao(const Player& player, const DaoXinData& data)
{
    if (auto result = ValidateFusionSlot(player); !result.IsValidated)
        return result;
    // A free slot is not enough: the same heart cannot be fused twice at once.
    if (FindById(player.DaoXin.RongHeTasks, data.Id))
        return Response(Fusing);
    const auto heart = FindById(player.DaoXin.DaoXinItems, data.Id);
    if (!heart || !heart->IsFull)
        return Response("天道领悟尚未圆满，不能领悟道果");
    // The allowance grows with the dao heart held: a total of 300 with a MixTianDao of 100 allows
    // 3 fusions.
    if (heart->RongHeTimes >= Divide(player.DaoXin.TotalCount, data.MixTianDao))
        return Response("融合次数已达当日上限！请次日尝试");
    const LocationData* location = FindLunHuiLocation(player);
    if (!location)
        return Response(UnknownError);
    if (player.DaoGuo.DaoGuoCount >= location->HasDaoGuoCount)
        return Response("由于天道压制，目前已达个人道果领悟上限");
    // The heart's id doubles as the location id of its fruits.
    if (CountDaoGuos(player, data.Id) >= DaoGuo::MaxDaoGuoCountInSameLoction)
        return Response("由于天道压制，目前已达该位面道果领悟上限");
    return Response();
}

ValidationResult ValidateAutoRongHe(const Player& player, const DaoXinData& data, int rongHeCount)
{
    if (auto result = ValidateAutoRongHeStatus(player); !result.IsValidated)
        return result;
    if (auto result = ValidateRongHeTianDao(player, data); !result.IsValidated)
        return result;
    if (auto result = ValidateDaoNianKongJian(player, rongHeCount); !result.IsValidated)
        return result;
    // Tested here and not in ValidateAutoRongHeStatus, which also guards turning the state on.
    if (!player.DaoXin.AutoRongHeStatus)
        return Response("请先开启融天状态");
    return Response();
}

ValidationResult ValidateDaoHangWuDao(const Player& player, int id)
{
    if (IsBusy(player.DaoHang.WuDaoTasks, player.ShenHun.TaskCountConfig.DaoHangWuDao, id))
        return Response("正在悟道");
    return Response();
}

}
