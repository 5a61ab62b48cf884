#pragma once

#include "data/core/Enums.h"
#include "data/player/combat/XiangXingType.h"

#include <string>

namespace Vantrel::Data
{
struct DaoFaItem;
}

/// Fixed interface texts and the display names of enumeration values.
namespace Vantrel::Client::Constant
{

/// The key of the interface zoom in the player's settings.
inline constexpr char UIZoom[] = "uiZoom";
/// Stands between the pieces of a composed name.
inline constexpr char Piont[] = "·";
inline constexpr char Reward[] = "恭喜获得";
inline constexpr char Cost[] = "消耗";
inline constexpr char LevelNotEnough1[] = "等级不足";
inline constexpr char Upgrade[] = "升级";
inline constexpr char Active[] = "已激活";
inline constexpr char Inactive[] = "激活";
inline constexpr char Hide[] = "隐藏";
inline constexpr char GoodDaoXin[] = "道心清明";
inline constexpr char BadDaoXin[] = "道心涣散";
inline constexpr char NoBuffDescription[] = "无加成";
inline constexpr char FullBuffDescription[] = "已满级";
/// Stands in for the name of any value that has none.
inline constexpr char NoLevelName[] = "隐藏功能";
inline constexpr char LevelNotEnough[] = "当前境界未开启，请潜心修炼";
inline constexpr char ExpNotEnough[] = "当前修为不足，请潜心修炼";
inline constexpr char FaiedAd[] = "淬炼道心失败，请道友稍后尝试(1/1)";

std::string GetFeatureName(Data::FeatureType featureType);
/// The titles of the name column and the level column of a feature's items.
std::string GetFeatureSubName(Data::FeatureType featureType);
std::string GetFeatureSubLevel(Data::FeatureType featureType);

std::string GetResourceName(Data::ResourceType resourceType);
std::string GetAttrName(int attributeType);

/// The effect of an affinity's support (FuZhu) and hindrance (ZhangAi) techniques.
std::string GetFuZhuDaoFaType(Data::XiangXingType xiangXingType);
std::string GetZhangAiDaoFaType(Data::XiangXingType xiangXingType);
/// A technique's kind, such as "【伤害】".
std::string GetDaoFaType(int type);
/// A technique's affinity, kind, effect and cost. Throws for one that the game data lacks.
std::string GetDaoFaDescription(const Data::DaoFaItem& daoFaItem);

/// White for no affinity.
std::string GetXiangXingColor(Data::XiangXingType xiangXingType);
/// Such as "【金】", in the affinity's colour.
std::string GetXiangXingSimpleName(Data::XiangXingType type);
std::string GetXiangXingSimpleName(int type);
/// Such as "金相性", in the affinity's colour.
std::string GetActivedXiangXingName(Data::XiangXingType type);

}
