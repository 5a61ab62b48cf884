/*
 * Runs the rules against the fully restored player of PlayerFixture, without setting fields by
 * hand, to show that restored values and rules fit together. Where two rows call the same rule,
 * they often differ in one argument and mark the last accepted and the first refused value.
 */
#include "data/rules/DataValidation.h"
#include "tests/data/player/PlayerFixture.h"

namespace Vantrel::Data::DataValidation
{
namespace
{

using LateGameRulesTest = PlayerFixture;

TEST_F(LateGameRulesTest, AnswersFollowFromTheRestoredRecord)
{
    // The player keeps ownership; this pointer serves the calls below.
    const DaoFaItem* inactive = player.GongFa.DaoFaItems[2].get();
    const std::pair<ValidationResult, const char*> cases[] = {
        // Room for 225, of which 10 thoughts and 9 souls take 19.
        {ValidateDaoNianKongJian(player, 206), ""},
        {ValidateDaoNianKongJian(player, 207), "当前空间不足，请先升级空间法则"},
        // 12 holy-word points, of which 2 × 3 + 1 are placed.
        {ValidateJiHuoDaoFa(player, inactive, 5), ""},
        {ValidateJiHuoDaoFa(player, inactive, 6), "使用道法次数超过圣言等级，不能激活"},
        {ValidateSuDao(player, 1), "塑道失败，缺少道灵，需要6个5阶道灵"},
        {ValidateJiHuoDaoGuo(player, 3), ""},
        {ValidateNingDao(player, 7, 2, 3), ""},
        {ValidateNingDao(player, 7, 2, 4), "凝道失败，由于天道压制，目前已达该位面道果领悟上限"},
        {ValidateUpgradeTianFu(player, 2), ""},
        {ValidateMingGeZhuZao(player, 1), "本命未炼制完成"},
        {ValidateMingGeZhuZao(player, 8), "大道未圆满"},
        {ValidateChongZhuMingGe(player, 1, 7), ""},
        {ValidateChongZhuMingGe(player, 3, 8), "功德不足"},
        {ValidateTiaoZhanQiLing(player, 4, player.ZhuangBei), ""},
        {ValidateTiaoZhanQiLing(player, 5, player.ZhuangBei), "装备强化等级不够，需要强化大于【+3】才能挑战"},
    };
    // The results were computed while the table was built. The trace counts rows from 1, so a
    // failure names its row.
    for (int row = 0; const auto& [result, message] : cases)
    {
        SCOPED_TRACE(++row);
        EXPECT_EQ(result.Message, message);
    }
}

}
}
