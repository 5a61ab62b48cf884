/*
 * Checks the texts that the client shows for features, attributes, elements and techniques, colour
 * tags included. The small game data is loaded first in each test, because the calls run while the
 * expectations are being built.
 */
#include "client/Constant.h"

#include "data/player/practice/DaoFaItem.h"
#include "tests/support/SmallGameData.h"

#include <gtest/gtest.h>

namespace Vantrel::Client::Constant
{

using Data::FeatureType;
using Data::XiangXingType;

TEST(Constant, ATableAnswersUpToItsEndsAndHidesWhatLiesBeyond)
{
    Testing::LoadSmallGameData();
    // Indexes inside a table give its names, such as attributes 0 and 7. Those outside, such as -1
    // and `INT32_MAX`, must give the placeholder for hidden features instead of reading past the
    // table. `GetXiangXingSimpleName` wraps that placeholder in brackets and a colour.
    const std::pair<std::string, std::string> cases[] = {
        {GetFeatureName(FeatureType{0}), "隐藏功能"},
        {GetFeatureName(FeatureType{17}), "道心"},
        {GetFeatureName(FeatureType::MingGe), "命格"},
        {GetFeatureName(FeatureType{21}), "隐藏功能"},
        {GetFeatureSubName(FeatureType::LunHui), "轮回"},
        {GetFeatureSubName(FeatureType::MingGe), "隐藏功能"},
        {GetFeatureSubLevel(FeatureType::ZhuanSheng), "转生等级"},
        {GetAttrName(-1), "隐藏功能"},
        {GetAttrName(0), "无属性"},
        {GetAttrName(7), "全属性"},
        {GetAttrName(INT32_MAX), "隐藏功能"},
        {GetFuZhuDaoFaType(XiangXingType::Tu), "全·增加几率抗性"},
        {GetZhangAiDaoFaType(XiangXingType::Jin), "弱·攻击削弱"},
        {GetXiangXingSimpleName(0), "<color=#FAFAFA>暂无相性</color>"},
        {GetXiangXingSimpleName(6), "<color=#FAFAFA>【隐藏功能】</color>"},
        {GetActivedXiangXingName(XiangXingType::None), "<color=#FAFAFA>无相性</color>"},
        {GetActivedXiangXingName(XiangXingType::Tu), "<color=#C55A11>土相性</color>"},
    };
    for (const auto& [actual, expected] : cases)
        EXPECT_EQ(actual, expected);
}

TEST(Constant, ATechniqueIsDescribedByItsKind)
{
    Testing::LoadSmallGameData();
    EXPECT_EQ(GetDaoFaDescription({.Id = 1}),
              "相性<color=#F6C30D>【金】</color>，类型【伤害】\r\n增加攻击时伤害，作用当前回合，消耗1圣言");
    // The kind decides the second line: technique 1 speaks of added damage, while this one gives a
    // range of rounds, here 4 to 7.
    EXPECT_EQ(GetDaoFaDescription({.Id = 14, .BigLevel = 2}),
              "相性<color=#EF232C>【火】</color>，类型【障碍】\r\n"
              "战斗时削弱/控制敌方<color=#66FF66>4</color>-<color=#66FF66>7</color>回合，消耗3圣言");
    // An unknown technique throws, unlike an unknown index in the name tables above.
    EXPECT_THROW(GetDaoFaDescription({.Id = 21}), Data::Error);
}

}
