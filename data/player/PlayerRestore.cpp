/*
 * Recomputes the player's derived state from what is stored. `Restore` sets the limits that follow
 * from the location, restores the features and other parts, and then calls `RestoreExp`, which
 * merges their buffs into one total and hands the amounts to the parts that use them.
 * `RestoreFeature` is the shorter path after a change to a single feature.
 */
#include "data/helper/Helper.h"
#include "data/player/Player.h"
#include "data/tables/GameData.h"

#include <algorithm>

namespace Vantrel::Data
{

namespace
{

/// The share of extra experience from the dao seed. It is largest at a location's first levels.
double GetDaoZhongShare(const DaoZhong& seed, const LocationData& location, int level)
{
    if (location.NeedDaoZhong == 0)
        return 0;
    // The seed counts up to the needed amount, so this lies at 1 or below. For location 3 at level
    // 281, (300 - 281) / 10 + 1 leaves 2 stages, and a half-grown seed gives 0.5 * 2 * 0.2 = 0.2.
    const double grown = static_cast<double>(std::min(seed.Count, location.NeedDaoZhong)) / location.NeedDaoZhong;
    const std::int64_t stagesLeft = (Multiply(location.Id, 100) - level) / 10 + 1;
    return grown * static_cast<double>(stagesLeft) * 0.2;
}

}

void Player::Restore()
{
    const int locationId = GetLocationId();
    ExtraDaoXin = LunHuiLocation().ExtraDaoXin;
    ExtraXianYuan = LunHuiLocation().ExtraXianYuan;
    XianYuan.Min = locationId;
    XianYuan.Max = Add(locationId + 4, ExtraXianYuan);
    XunDaoCount = Add(locationId - 7, ExtraDaoXin);
    WenDaoCount = XunDaoCount / 2;
    DaoYin.MinDaoYin = locationId - 6;
    DaoYin.MaxDaoYin = Add(locationId - 2, ExtraDaoXin);
    RestoreShopItems();

    for (BaseFeature* feature : GetFeatures())
        feature->Restore();
    DaoXin.Restore();
    XianYuan.Restore();
    DaoGuo.Restore();
    YuanLi.Restore();
    ZhuangBei.Restore();
    ConsumableVip.Restore();
    MingGe.Restore();
    XiangXing.Restore();
    // Has to follow the features and `MingGe`, because it reads their `TotalBuffs`.
    RestoreExp();
    TianFu.Restore(ZhongZu.Id);
    ShengWang.Restore(ZhongZu.Id);
    // Takes `ShengWang` as an input, so that is restored first.
    JinDi.Restore(ZhongZu.Id, ShengWang);
    ShenHun.Count = GongFa.GetDaoShuBuff(GongFa::ShenHun);
    ShenHun.Restore();

    TotalBuffsString = {
        {FeatureType::LunHui,
         Helper::GetBuffAndString(BuffList{{BuffType::Exp, Number(LunHui.Buff)}}, true).BuffString},
        {FeatureType::MingGe, MingGe.TotalBuffStrings},
    };
    for (const BaseFeature* feature : GetFeatures())
        TotalBuffsString[feature->FeatureType] = feature->TotalBuffStrings;
}

void Player::RestoreExp()
{
    BuffList buffs;
    for (const BaseFeature* feature : GetFeatures())
        buffs.insert(buffs.end(), feature->TotalBuffs.begin(), feature->TotalBuffs.end());
    buffs.insert(buffs.end(), MingGe.TotalBuffs.begin(), MingGe.TotalBuffs.end());

    // A seed counts only at the location whose id it carries. Anywhere else it is reset, and its
    // count is lost.
    if (Location().Id == DaoZhong.Id)
    {
        const double share = GetDaoZhongShare(DaoZhong, Location(), Level);
        DaoZhong.Buff = share * 100;
        // The share becomes a factor: 0.2 is stored as 1.2 here and as 20 in `DaoZhong.Buff`.
        buffs.push_back({BuffType::Exp, Number(share + 1)});
    }
    else
        DaoZhong = {};

    // Both must be restored before their `Buff` is read below.
    LunHui.Restore();
    ChengHao.Restore();
    buffs.push_back({BuffType::Exp, Number(ChengHao.Buff)});
    buffs.push_back({BuffType::Exp, Number(LunHui.Buff)});

    const BuffAndString total = Helper::GetBuffAndString(buffs, true);
    const auto valueOf = [&](BuffType type) { return Extensions::GetValue(total.BuffValues, type); };
    const auto amountOf = [&](BuffType type) { return Saturate<int>(valueOf(type).ToDouble()); };

    // `ExpBuff` is a percentage on top of the merged factor: a factor of 3 with an `ExpBuff` of 50
    // gives 4.5.
    Exp.SpeedBuff = valueOf(BuffType::Exp) * (ExpBuff / 100.0 + 1);
    Exp.SpeedBuffString = total.BuffString;
    Exp.Restore();
    DaoXin.BuffCount = amountOf(BuffType::DaoXin);
    DaoXin.Restore();
    XianYuan.BuffCount = amountOf(BuffType::XianYuan);
    XianYuan.Restore();
    DaoYin.BuffCount = amountOf(BuffType::DaoYin);
    DaoYin.Restore();
    WuXingBuff = amountOf(BuffType::WuXing);
    // Locations up to 3 add nothing, and location 8 adds 5.
    WuXing = Add(BaseWuXing + std::max(0, GetLocationId() - 3), WuXingBuff);
    TimeBuff = valueOf(BuffType::Time).ToDouble();
    RestoreDingZhiChengHao();
}

void Player::RestoreFeature(BaseFeature& feature)
{
    feature.Restore();
    RestoreExp();
    TotalBuffsString[feature.FeatureType] = feature.TotalBuffStrings;
}

void Player::RestoreShopItems()
{
    // Each reincarnation grants one change of each kind.
    const std::int64_t granted = std::ssize(LunHui.LunHuis);
    // With 3 reincarnations, 1 extra change and 2 used, 2 remain.
    ChangeNameCount = Saturate<int>(granted + GongDeChangeNameCount - LunHui.UsedLunHuiCount);
    ChangeZhongZuCount = Saturate<int>(granted + GongDeChangeZhongZuCount - ZhongZu.ChangedCount);
}

}
