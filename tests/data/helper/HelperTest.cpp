/*
 * Checks the helpers that turn levels, times and buffs into display text and compute costs from
 * tables. The helpers read GameData::Instance, so the fixture refills that shared object for each
 * test, and single tests add the rows they need. Texts are compared with their colour markup.
 */
#include "data/helper/Helper.h"

#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <gmock/gmock.h>

namespace Vantrel::Data
{
namespace
{

using namespace Helper;

/// 130 levels, each needing a thousand times its number.
class HelperTest : public testing::Test
{
protected:
    HelperTest()
    {
        // The instance outlives each test, so without this the new levels would be appended behind
        // rows left by earlier code.
        data = {};
        data.LoadMoreData();
        Colors::Load();
        for (int level = 1; level <= 130; ++level)
            data.Levels.push_back({{level, "境" + std::to_string(level)}, level, Number(1000.0 * level)});
    }

    ~HelperTest() override { data = {}; }

    static std::string Green(const std::string& text) { return "<color=#66FF66>" + text + "</color>"; }

    static auto IsBuff(BuffType type, double value)
    {
        const auto amount = testing::Property(&Number::ToDouble, testing::DoubleNear(value, 1e-9));
        return testing::FieldsAre(type, amount);
    }

    GameData& data = GameData::Instance;
};

TEST_F(HelperTest, LevelNamesAndStagesStepThroughTheColours)
{
    // Ten levels share a name colour: 25 is stage 5 of the third ten, 100 is stage 10 of the
    // tenth, and 101 starts again at stage 1 with the first colour.
    EXPECT_EQ(GetPlayerLevelName(25), "<color=#66FF66>境25</color>·<color=#00CCFF>五阶</color>");
    EXPECT_EQ(GetPlayerLevelName(100), "<color=#FF7F00>境100</color>·<color=#FF7F00>十阶</color>");
    EXPECT_EQ(GetPlayerLevelName(101), "<color=#FAFAFA>境101</color>·<color=#FAFAFA>一阶</color>");
    for (const int level : {INT32_MIN, 0, 131})
        EXPECT_THROW(GetPlayerLevelName(level), Error) << level;

    EXPECT_EQ(GetLevelNumber(11), "11");
    EXPECT_EQ(GetLevelNumber(0), "0");
    EXPECT_EQ(GetColoredText(0, Colors::Green), Green("0"));
    EXPECT_EQ(GetDoubleUnitString(12345), "1.23万");
}

TEST_F(HelperTest, TimesReadAsClocksSpansAndYears)
{
    // Parts are cut towards zero and each keeps its sign, hence 00:-01:-05. The last case has more
    // seconds than 64 bits hold, so its hours cannot come from a 64-bit count of seconds.
    const std::pair<double, const char*> clocks[] = {{0, "00:00:00"},
                                                     {3725.9, "01:02:05"},
                                                     {360'000, "100:00:00"},
                                                     {-65, "00:-01:-05"},
                                                     {0x1p60 * 3600, "1152921504606846976:00:00"}};
    for (const auto& [seconds, text] : clocks)
        EXPECT_EQ(GetTimeFormat(seconds), text);
    EXPECT_EQ(GetTimeFormat(Number::OneDay), "24:00:00");
    // As a Number the time is limited to 64-bit seconds first: 9223372036854775807 / 3600 gives
    // these hours.
    EXPECT_THAT(GetTimeFormat(Number(1, 0, 99)), testing::StartsWith("2562047788015215:"));

    // The limits of 60 and 3600 seconds still belong to the smaller unit. Rounding goes to even:
    // 90 seconds are 1.5 minutes and 150 are 2.5, both shown as 2.
    const std::pair<double, const char*> spans[] = {
        {-5, "0秒"},      {2.5, "2秒"},    {60, "60秒"},      {90, "2分钟"},     {150, "2分钟"},
        {3600, "60分钟"}, {3601, "1小时"}, {4500, "1.2小时"}, {5400, "1.5小时"},
    };
    for (const auto& [seconds, text] : spans)
        EXPECT_EQ(GetTotalTimespan(seconds * 1000), text);

    EXPECT_EQ(GetAgeInYears(5000), 0) << "no year scale";
    data.CommonConfig.YearScale = 864;
    // A scale of 864 makes a year of 864,000 milliseconds, so one millisecond short of 100 years
    // counts as 99.
    EXPECT_EQ(GetAgeInYears(86'399'999), 99);
    EXPECT_EQ(GetAgeInYears(1e300), INT32_MAX);
}

TEST_F(HelperTest, OnlyTheExperienceBuffCompoundsAndTheFirstEntryHasItsOwnLine)
{
    const BuffList row{{BuffType::Exp, Number(5)},
                       {BuffType::XianYuan, Number(0)},
                       {static_cast<BuffType>(9), Number(4)},
                       {BuffType::DaoXin, Number(3)},
                       {BuffType::Time, Number(10)}};
    // Two steps of 5% give 1.05^2 = 1.1025, shown as 10.25%, while the amount 3 and the 10% of
    // time are taken once. The zero entry is missing only from the text, the one of type 9 from
    // both results.
    const BuffAndString made = GetBuffAndString(row, 2, true);
    EXPECT_EQ(made.BuffString, "修为速度+" + Green("10.25%") + "\r\n道心+" + Green("3") + "，时间流速+" + Green("10%"));
    EXPECT_THAT(made.BuffValues, ElementsAre(IsBuff(BuffType::Exp, 1.1025), IsBuff(BuffType::XianYuan, 0),
                                             IsBuff(BuffType::DaoXin, 3), IsBuff(BuffType::Time, 1.1)));
}

TEST_F(HelperTest, ATotalMultipliesFactorsAndAddsAmounts)
{
    const BuffList applied{{BuffType::DaoXin, Number(2)},
                           {BuffType::Exp, Number(1.1)},
                           {BuffType::Exp, Number(1.2)},
                           {BuffType::DaoXin, Number(3)}};
    const std::string gains = "修为速度+" + Green("32%") + "\r\n道心+" + Green("5");
    const BuffAndString total = GetBuffAndString(applied, true);
    EXPECT_EQ(total.BuffString, gains);
    // The order is fixed and does not follow the input. A type without an entry appears with its
    // neutral value, 1 for a factor and 0 for an amount.
    EXPECT_THAT(total.BuffValues,
                ElementsAre(IsBuff(BuffType::Exp, 1.32), IsBuff(BuffType::DaoXin, 5), IsBuff(BuffType::XianYuan, 0),
                            IsBuff(BuffType::DaoYin, 0), IsBuff(BuffType::WuXing, 0), IsBuff(BuffType::Time, 1)));

    EXPECT_EQ(GetBuffAndString(applied, false).BuffString, gains + "，仙缘+" + Green("0") + "，道音+" + Green("0") +
                                                               "，悟性+" + Green("0") + "，时间流速+" + Green("0%"));
    EXPECT_EQ(GetBuffAndString({}, true).BuffString, "");
}

TEST_F(HelperTest, SmallFormulasHoldAtTheirEdges)
{
    EXPECT_EQ(GetLocationId(100), 1);
    EXPECT_EQ(GetLocationId(101), 2);
    EXPECT_EQ(GetSubLevel(30, 10), 10);
    EXPECT_EQ(GetSubLevel(25, 0), 25);
    EXPECT_EQ(GetSubLevel(INT32_MIN, -1), 1);
    EXPECT_EQ(GetSumValue(100), 5050);
    EXPECT_EQ(GetSumValue(-3), 0);
    EXPECT_EQ(GetSumValue(INT32_MAX), INT32_MAX);
    EXPECT_THAT((std::array{GetShengYanCost(13), GetShengYanCost(14), GetShengYanCost(15)}),
                testing::ElementsAre(1, 3, 5));

    EXPECT_EQ(GetBaseDaoHang(100, true), 201);
    EXPECT_EQ(GetBaseDaoHang(250, false), 501 * 73'000);
    EXPECT_EQ(GetBaseDaoHang(592, true), 6309 + 2 * 592) << "10 to the power of 3.8";
    EXPECT_EQ(GetBaseDaoHang(INT32_MAX, false), INT64_MAX);
}

TEST_F(HelperTest, ReputationStartsFromThePlayersRace)
{
    data.ZhongZus.push_back({{1}, "", {}, {2}});
    // The row of the second argument decides: race 2 stands in its last list and race 3 in none.
    // Race 5 has no row, so even its own kind gets 900.
    EXPECT_EQ(GetDefaultShengWang(1, 1), 4500);
    EXPECT_EQ(GetDefaultShengWang(2, 1), -9000);
    EXPECT_EQ(GetDefaultShengWang(3, 1), 900);
    EXPECT_EQ(GetDefaultShengWang(5, 5), 900);
}

TEST_F(HelperTest, UpgradeCostsSpreadOverTheLevelsUpToTheNextStep)
{
    // Id, required level, upgrades, buffs, cost in percent.
    const std::vector<BuffFeatureData> steps{
        {{1}, 11, 10, {}, 50}, {{2}, 45, 0, {}, 50}, {{3}, 50, 10, {}, 50}, {{4}, 125, 10, {}, 200}};
    const struct
    {
        int Id, Count;
        double Cost;
    } cases[] = {{1, 0, 5500}, {1, 2, 8500}, {2, 3, 24'000}, {3, INT32_MAX, 65'000}, {4, 2, 254'000}, {4, 9, 260'000}};
    // Step 1 spans 34 levels for ten upgrades, so two of them lead from level 11 to 17 and cost
    // 50% of 17,000. Step 2 has no upgrades to divide by and moves one level each, from 45 to 48.
    // Beyond the last level the cost stays at that of level 130.
    for (const auto& [id, count, cost] : cases)
        EXPECT_DOUBLE_EQ(GetUpgradeExp(steps, GetById(steps, id), id, count).ToDouble(), cost) << id << ", " << count;
    // Four upgrades back from level 11 would fall below level 1.
    EXPECT_THROW(GetUpgradeExp(steps, steps[0], 1, -4), Error);
}

TEST_F(HelperTest, EachFeatureHasItsOwnTableAndAnyOtherTypeAlchemys)
{
    const std::vector tables{&data.DanYaos,  &data.Equipments, &data.ZiZhis,   &data.Bodies,
                             &data.Souls,    &data.GongFas,    &data.BenMings, &data.ZhenFas,
                             &data.FuZhous,  &data.KuiLeis,    &data.ChongWus, &data.LiLians,
                             &data.ZongMens, &data.DaoTus,     &data.DaoLvs,   &data.ZhuanShengs};
    // Addresses are compared, so a copy of the right table would fail too. Types 1 to 16 follow
    // the order above, while 0 and 17 to 20 fall back to DanYaos.
    for (int type = 0; type <= 20; ++type)
        EXPECT_EQ(&GetBuffFeatures(static_cast<FeatureType>(type)),
                  GetAt(tables, type < 1 || type > 16 ? 0 : type - 1));
}

}
}
