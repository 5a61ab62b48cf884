/*
 * Turns enumeration values and technique data into the Chinese texts on the screens. The names lie
 * in tables ordered by enumeration value, and the getters read them through `ByValue`, which
 * answers with a fallback for a value outside the table. The longer descriptions are composed from
 * these getters, with colours added by `Helper`. Reordering a table changes what existing values
 * are called.
 */
#include "client/Constant.h"

#include "data/core/Arithmetic.h"
#include "data/core/Lookup.h"
#include "data/helper/Helper.h"
#include "data/player/practice/DaoFaItem.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <span>

namespace Vantrel::Client::Constant
{

using namespace Data;

namespace
{

// clang-format off
constexpr std::string_view Features[] = {
    "炼丹", "炼器", "资质", "肉体", "灵魂", "功法", "本命", "阵法", "符咒", "傀儡",
    "宠物", "历练", "宗门", "道徒", "道侣", "转生", "道心", "仙缘", "轮回", "命格"};
// This table and the next have 19 entries against the 20 of `Features`, so the feature with value
// 20 has a name but gets `NoLevelName` for both column titles.
constexpr std::string_view FeatureSubNames[] = {
    "丹药名称", "装备等级", "资质品质", "肉体境界", "灵魂境界", "功法名称", "本命法宝", "阵法名称",
    "符咒名称", "傀儡名称", "宠物名称", "历练地图", "宗门名称", "道徒名称", "道侣等阶", "转生位面",
    "道心", "仙缘", "轮回"};
constexpr std::string_view FeatureSubLevels[] = {
    "丹毒", "装备名称", "资质等级", "肉体等级", "灵魂等级", "功法等级", "本命等级", "阵法等级",
    "符咒等级", "傀儡等级", "宠物等阶", "完成度", "宗门职位", "道徒等阶", "修炼次数", "转生等级",
    "道心", "仙缘", "轮回"};
constexpr std::string_view Resources[] = {
    "修为", "道心", "仙缘", "道行", "积分", "顿悟点", "道音", "潜能", "器灵", "强化石", "初道", "界源", "功德"};
// Unlike in the other tables, the first entry belongs to the value 0. `GetAttrName` makes up for
// it by adding 1.
constexpr std::string_view AttrTypes[] = {"无属性", "攻击", "防御", "血量", "暴击", "闪避", "速度", "全属性"};
// The colours and the two effect tables below follow this same order, so a new affinity needs an
// entry at the same place in all four.
constexpr std::string_view XiangXingTypes[] = {"金", "木", "水", "火", "土"};
constexpr std::string_view XiangXingColors[] = {"#F6C30D", "#0A9645", "#0AA4F5", "#EF232C", "#C55A11"};
constexpr std::string_view FuZhuDaoFaTypes[] = {
    "反·伤害反弹", "固·伤害减弱", "回·持续回血", "道·增加所有几率", "全·增加几率抗性"};
constexpr std::string_view ZhangAiDaoFaTypes[] = {
    "弱·攻击削弱", "虚·防御削弱", "毒·持续减血", "禁·禁止攻击几率", "封·禁止道法几率"};
// The same number picks the name here and the case in `DescribeEffect`, so the order must follow
// the values of `DaoFaType`.
constexpr std::string_view DaoFaTypes[] = {"伤害", "被动", "障碍", "辅助"};
// clang-format on

/// The entry of a table whose first entry belongs to the value 1.
std::string ByValue(std::span<const std::string_view> table, auto value, std::string_view fallback = NoLevelName)
{
    // Enumerations and plain integers are both compared as signed 64-bit numbers, so zero and
    // negative values fail the test instead of wrapping round. In a table of 5, the value 5 reads
    // index 4, while 0 and 6 give the fallback.
    const auto number = static_cast<std::int64_t>(value);
    return std::string(number >= 1 && number <= std::ssize(table) ? table[number - 1] : fallback);
}

std::string DescribeEffect(DaoFaType type, int bigLevel)
{
    // The range of turns grows with the big level: level 0 gives 2-3 and level 3 gives 5-9. Only
    // the two hindering and supporting kinds show it.
    const auto turns = fmt::format("{}-{}回合", Helper::GetColoredText(Add(bigLevel, 2), Colors::Green),
                                   Helper::GetColoredText(Multiply(bigLevel, 2) + 3, Colors::Green));
    switch (type)
    {
    case DaoFaType::ShangHai:
        return "增加攻击时伤害，作用当前回合";
    case DaoFaType::BeiDong:
        return "永久增加属性，自动生效";
    case DaoFaType::ZhangAi:
        return "战斗时削弱/控制敌方" + turns;
    case DaoFaType::FuZhu:
        return "战斗时增加己方属性" + turns;
    // An unknown kind adds no effect text, though `GetDaoFaType` still shows a bracketed fallback
    // for it.
    default:
        return {};
    }
}

}

std::string GetFeatureName(FeatureType featureType)
{
    return ByValue(Features, featureType);
}

std::string GetFeatureSubName(FeatureType featureType)
{
    return ByValue(FeatureSubNames, featureType);
}

std::string GetFeatureSubLevel(FeatureType featureType)
{
    return ByValue(FeatureSubLevels, featureType);
}

std::string GetResourceName(ResourceType resourceType)
{
    return ByValue(Resources, resourceType);
}

std::string GetAttrName(int attributeType)
{
    // Attribute 0 reads "无属性", 1 reads "攻击" and 7 reads "全属性". From 8 on, and below 0, the result
    // is `NoLevelName`.
    return ByValue(AttrTypes, Add(attributeType, 1));
}

std::string GetFuZhuDaoFaType(XiangXingType xiangXingType)
{
    return ByValue(FuZhuDaoFaTypes, xiangXingType);
}

std::string GetZhangAiDaoFaType(XiangXingType xiangXingType)
{
    return ByValue(ZhangAiDaoFaTypes, xiangXingType);
}

std::string GetDaoFaType(int type)
{
    return "【" + ByValue(DaoFaTypes, type) + "】";
}

std::string GetDaoFaDescription(const DaoFaItem& daoFaItem)
{
    const auto& data = GetById(GameData::Instance.DaoFas, daoFaItem.Id);
    return fmt::format("相性{}，类型{}{}{}，消耗{}圣言", GetXiangXingSimpleName(data.XiangXingType),
                       GetDaoFaType(data.Type), Helper::NewLine,
                       DescribeEffect(static_cast<DaoFaType>(data.Type), daoFaItem.BigLevel),
                       Helper::GetShengYanCost(daoFaItem.Id));
}

std::string GetXiangXingColor(XiangXingType xiangXingType)
{
    // A value beyond the five affinities is white too, not only `None`.
    return ByValue(XiangXingColors, xiangXingType, Colors::White);
}

std::string GetXiangXingSimpleName(XiangXingType type)
{
    // `None` is handled first because `ByValue` would call it `NoLevelName`. Any other value
    // without an entry does show that name, in brackets and in white.
    const auto name = type == XiangXingType::None ? "暂无相性" : "【" + ByValue(XiangXingTypes, type) + "】";
    return Helper::GetColoredText(name, GetXiangXingColor(type));
}

std::string GetXiangXingSimpleName(int type)
{
    return GetXiangXingSimpleName(static_cast<XiangXingType>(type));
}

std::string GetActivedXiangXingName(XiangXingType type)
{
    // For `None` this gives "无相性", as the suffix is added in either case.
    const auto name = type == XiangXingType::None ? "无" : ByValue(XiangXingTypes, type);
    return Helper::GetColoredText(name + "相性", GetXiangXingColor(type));
}

}
