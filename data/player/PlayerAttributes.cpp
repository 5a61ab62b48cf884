/*
 * Rebuilds the player's combat values from nothing, so repeated calls don't pile up.
 * `RestoreAttributes` starts from base values that grow with `DaoHang`, then applies the
 * percentages of fruits, elements, race and talent in turn, and adds the equipment last.
 * Percentages for one attribute type are summed within a stage, while the stages compound on each
 * other, so moving a stage changes the result.
 */
#include "data/player/Player.h"
#include "data/tables/GameData.h"

namespace Vantrel::Data
{

namespace
{

/// Percentages by attribute type. Each is applied to the result of those before it, so their order counts.
using Percentages = OrderedMap<int, double>;

void Apply(Attributes& attributes, const Percentages& percentages)
{
    for (const auto& [type, percentage] : percentages)
        attributes = attributes + attributes.GetAddBuff(static_cast<AttributeType>(type), percentage);
}

Attributes GetBaseAttributes(const DaoHang& daoHang)
{
    // The cast keeps part years. A count of 0 gives a factor of 1, so HP starts at 12.6 while
    // crit, dodge and speed start at 0.
    const float years = static_cast<float>(daoHang.Count) / DaoHangValue::UnitsPerYear;
    const double factor = years + 1;
    return {.MinAttack = 1.05 * factor,
            .MaxAttack = 1.25 * factor,
            .Defense = 1.3 * factor,
            .HP = 12.6 * factor,
            .Crit = years,
            .Dodge = years,
            .Speed = years};
}

Percentages SumFruits(const DaoGuo& daoGuo)
{
    Percentages sums;
    for (const auto& fruit : daoGuo.Items)
    {
        if (!fruit->IsActive)
            continue;
        // A table buff of 2 at level 3 with a location buff of 5 gives 2 * 3 + 5 = 11 percent,
        // which goes in full to each of the fruit's attribute types.
        const double percentage = GetById(GameData::Instance.DaoGuos, fruit->Quality).Buff * fruit->Level +
                                  GetById(GameData::Instance.DaoXins, fruit->LocationId).DaoGuoBuff;
        for (const int type : fruit->AttributeTypes)
            sums[type] += percentage;
    }
    return sums;
}

/// The affinities, and the techniques that have no place in the battle order.
Percentages SumElements(const XiangXing& xiangXing, const GongFa& gongFa)
{
    Percentages sums;
    for (const auto& affinity : xiangXing.Items)
    {
        sums[affinity->PrimaryAttribute] += affinity->PrimaryBuff;
        sums[affinity->SecondaryAttribute] += affinity->SecodaryBuff;
    }
    for (const auto& technique : gongFa.DaoFaItems)
        if (technique->OrderId < 0)
            sums[technique->Attribute] += technique->Buff;
    return sums;
}

void ApplyRace(Attributes& attributes, int zhongZuId, const TianFu& tianFu)
{
    const auto& race = GetById(GameData::Instance.ZhongZus, zhongZuId);
    for (const int type : race.BuffPropertyIds)
        attributes.AddBuff(static_cast<AttributeType>(type), race.Buff);

    // The player's item holds the percentage and the table row names the attribute, so without
    // both only the race's own buff applies.
    const auto talent = FindById(tianFu.Items, tianFu.ActiveId);
    const auto* row = FindById(GameData::Instance.TianFus, tianFu.ActiveId);
    if (talent && row)
        attributes.AddBuff(static_cast<AttributeType>(row->Property), talent->Buff);
}

}

void Player::RestoreAttributes()
{
    Buff.clear();
    Round = 0;
    GongFa.Restore();

    Attributes = GetBaseAttributes(DaoHang);
    Apply(Attributes, SumFruits(DaoGuo));
    if (XiangXing.ActiveXiangXingType != XiangXingType::None)
        Apply(Attributes, SumElements(XiangXing, GongFa));
    Attributes.AddBuff(AttributeType::All, DaoGuo.DaoYuanBuff);
    if (ZhongZu.Id > 0)
        ApplyRace(Attributes, ZhongZu.Id, TianFu);
    // Equipment adds flat values after all percentages, so they don't multiply it.
    for (const auto& slot : ZhuangBei.Items)
        Attributes.AddAttribute(slot->AttributeType, slot->Attribute);
    MaxHP = Attributes.HP;
}

}
