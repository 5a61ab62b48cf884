#include "data/player/Stacks.h"
#include "data/rules/Checks.h"

#include <fmt/core.h>

namespace Vantrel::Data::DataValidation
{
namespace
{

constexpr int MaxActiveInSameLocation = 2;

/// What sets shaping a fruit apart from nurturing it.
struct Reshaping
{
    std::string_view Action;
    std::string_view Resource;
    std::string_view Comma;
    int Held;
    int BaseCost;
};

ValidationResult ValidateReshaping(const Player& player, int daoGuoId, const Reshaping& way)
{
    const auto fruit = FindById(player.DaoGuo.Items, daoGuoId);
    if (!fruit)
        return Response(fmt::format("{}失败，道果不存在", way.Action));
    const int quality = fruit->Quality;
    if (quality <= DaoGuo::HuaLingLevel)
        return Response(fmt::format("{}失败，道果等级太低", way.Action));

    const auto lackOfSpirits = [&](std::string_view reason) {
        return Response(fmt::format("{}失败，{}，需要{}个{}阶道灵", way.Action, reason, quality, quality - 1));
    };
    const auto spirits = player.DaoGuo.DaoLingItems.find(std::to_string(quality - 1));
    if (spirits == player.DaoGuo.DaoLingItems.end())
        return lackOfSpirits("缺少道灵");
    if (spirits->second < quality)
        return lackOfSpirits("道灵数量不够");

    const auto pay = [&](std::string_view resource, int held, std::int64_t baseCost) {
        const std::int64_t cost = Multiply(quality, baseCost + fruit->LocationId);
        return held < cost ? Response(fmt::format("{}不够，不能{}{}需要{}", resource, way.Action, way.Comma, cost))
                           : Response();
    };
    if (auto result = pay(way.Resource, way.Held, way.BaseCost); !result.IsValidated)
        return result;
    return pay("顿悟点", player.DunWuDian, DaoNianItem::NingDaoNeedDunWuDian);
}

}

ValidationResult ValidateDaoNianKongJian(const Player& player, int daoNianCount)
{
    const std::int64_t needed = std::int64_t{daoNianCount} + player.DaoGuo.DaoNianCount + player.MingGe.MingHunCount;
    if (player.GongFa.GetDaoShuBuff(GongFa::KongJian) < needed)
        return Response("当前空间不足，请先升级空间法则");
    return Response();
}

ValidationResult ValidateHuaDao(const Player& player, int daoGuoId)
{
    if (auto result = ValidateDaoNianKongJian(player, 1); !result.IsValidated)
        return result;
    if (!FindById(player.DaoGuo.Items, daoGuoId))
        return Response("化道失败，道果不存在");
    return Response();
}

ValidationResult ValidateSuDao(const Player& player, int daoGuoId)
{
    return ValidateReshaping(player, daoGuoId,
                             {"塑道", "道心", ",", player.DaoXin.TotalCount, DaoNianItem::NingDaoNeedDaoXin});
}

ValidationResult ValidateYuDao(const Player& player, int daoGuoId)
{
    return ValidateReshaping(player, daoGuoId,
                             {"育道", "仙缘", "，", player.XianYuan.TotalCount, DaoNianItem::NingDaoNeedXianYuan});
}

ValidationResult ValidateJiHuoDaoGuo(const Player& player, int daoGuoId)
{
    const auto fruit = FindById(player.DaoGuo.Items, daoGuoId);
    if (fruit && fruit->IsActive)
        return Response();
    const LocationData* location = FindLunHuiLocation(player);
    if (!fruit || !location)
        return Response(UnknownError);
    if (player.DaoGuo.ActiveDaoGuoCount >= location->ActiveDaoGuoCount)
        return Response("由于天道压制，目前已达个人道果激活上限");
    if (CountDaoGuos(player, fruit->LocationId, true) >= MaxActiveInSameLocation)
        return Response("由于天道压制，目前已达当前界面道果激活上限");
    return Response();
}

ValidationResult ValidateUpgradeDaoGuo(const Player& player, int daoGuoId)
{
    const auto fruit = FindById(player.DaoGuo.Items, daoGuoId);
    if (!fruit)
        return Response("当前道果不存在");
    const DaoGuoData* quality = FindById(GameData::Instance.DaoGuos, fruit->Quality);
    if (!quality)
        return Response("道果等级异常");
    if (fruit->Level >= quality->MaxLevel)
        return Response("当前道果已满级");
    if (player.DunWuDian < quality->UpgradeDunWuConsume)
        return Response(NotEnoughDunWuDian);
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
    if (count <= 0)
        return Response("合道失败，合成数量错误");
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
    if (count > DaoGuo::MaxDaoGuoCountInSameLoction - CountDaoGuos(player, locationId))
        return Response("凝道失败，由于天道压制，目前已达该位面道果领悟上限");

    const std::int64_t place = locationId;
    if (player.XianYuan.TotalCount < Multiply(count, quality, place + DaoNianItem::NingDaoNeedXianYuan))
        return Response(NotEnoughXianYuan);
    if (player.DaoXin.TotalCount < Multiply(count, quality, place + DaoNianItem::NingDaoNeedDaoXin))
        return Response(NotEnoughDaoXin);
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
    if (quality >= DaoGuo::HuaLingLevel && player.DunWuDian < Multiply(count, quality, locationId, 2))
        return Response(NotEnoughDunWuDian);
    return Response();
}

}
