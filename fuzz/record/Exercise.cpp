/*
 * Puts a long row of questions to a player and throws the answers away: what matters is that the
 * calls get through, whatever the record and the tables hold. `Exercise` first calls
 * `RestoreAttributes`, the one step that gets the player as non-const. It then goes from the
 * player as a whole to ids, to the items held and to the rows of the tables. `With` takes the
 * arguments once and passes them to each function of a group.
 */
#include "fuzz/record/Exercise.h"

#include "client/Constant.h"
#include "client/Global.h"
#include "data/helper/Helper.h"
#include "data/rules/DataValidation.h"
#include "data/tables/GameData.h"
#include "fuzz/support/Target.h"

#include <functional>

namespace Vantrel::Fuzz
{

namespace
{

using namespace Data;
using namespace Data::DataValidation;

/// Calls each of the functions with the same arguments.
auto With(const auto&... arguments)
{
    // Holds references, not copies, so the result must be called in the same statement: a
    // temporary such as `player.Exp.CurrentExp * 2` lives no longer than that. `std::invoke` lets
    // member functions stand beside free ones, with the first argument as their object. Each call
    // has its own `Attempt`, so that a failure does not keep the next from being made.
    return [... arguments = std::cref(arguments)](const auto&... functions) {
        (Attempt([&] { std::invoke(functions, arguments.get()...); }), ...);
    };
}

// Questions that need no id, item or row. `RecordTarget` passes a fixed `now`, so a saved input is
// asked about the same moment in every run.
void AskAboutThePlayer(const Player& player, std::int64_t now)
{
    With(player)(ValidateGongDeBuyChangeName, ValidateGongDeBuyChangeZhongZu, ValidateAutoRongHeStatus, ValidateWenDao,
                 ValidateXunDao, ValidateShiDaoBuff, ValidateWorldBossAttack, ValidateUpgradeQiDao,
                 ValidateUpgradeLuDing, ValidateAutoZhuZaoMingGeStatus, &Player::LunHuiLocation,
                 &Player::GetAvilableTianFuDian, &Player::GetAvilableXiangXingDian);
    With(player, player.Name)(ValidateSetPassword2);
    With(player.Name, player.Name, player.Name)(ValidateUserAndName);
    With(player, now)(&Player::HasConsumableVip);
    With(player, player.Age)(&Player::GetMillisecondsByTimeRatio);
    With(player, true)(&Player::GetDingZhiChengHao);
    With(player.Level)(Helper::GetPlayerLevelName);
    With(player.Age)(Helper::GetAgeInYears, Helper::GetTotalTimespan, Helper::GetDoubleUnitString);
    With(player.ActivityTimestamp, player)(Helper::CalcaulateDaoHangByLevel);
    With(player.Attributes)(&Attributes::ToString);
    With(player.GongFa)(&GongFa::GetXunDaoMilliSeconds, &GongFa::GetMaxDaoFaPoints, &GongFa::GetDaoFaSummary);
    With(player.JinDi)(&JinDi::GetTimeRatio, &JinDi::GetDaoGuoRatio);
    With(player.Exp.CurrentExp, "")(Client::Global::GetExpDisplayString);
    With(player.Exp.CurrentExp / player.Exp.Speed)([](const Number& seconds) { Helper::GetTimeFormat(seconds); });
    With(player.Exp.CurrentExp * 2)(Client::Global::GetExpCostSeconds);
}

/// Ids and locations both count from 1.
void AskAboutId(const Player& player, int id)
{
    With(player, id)(ValidateDaoNianKongJian, ValidateDaoHangWuDao, ValidateUpgradeXiangXing, ValidateUpgradeTianFu,
                     ValidateActiveTianFu, ValidateUpgradeZhuangBei, ValidateEnhanceZhuangBei, ValidateGetQiLing,
                     ValidateMingGeDaoXin, ValidateMingGeXianYuan, ValidateMingGeBengMing, ValidateMingGeZhuZao);
    With(player, id, 2)(ValidateQainNeng, ValidateAutoZhuZaoMingGe, &Player::GetActivedChengHao);
    With(player, id, player.ZhuangBei)(ValidateTiaoZhanQiLing);
    With(player.GongFa, id)(&GongFa::GetDaoShuBuff, &GongFa::GetDaoShuNextBuff);
    With(player.Equipment, id)(&LianQi::GetQiangHuaShiCount, &LianQi::GetQiLingCount);
}

void AskAboutItems(const Player& player, std::int64_t now)
{
    for (const auto& fruit : player.DaoGuo.Items)
        With(player, fruit->Id)(ValidateHuaDao, ValidateSuDao, ValidateYuDao, ValidateJiHuoDaoGuo,
                                ValidateUpgradeDaoGuo);
    // Each stack is asked about for one piece and for all that it holds: a `Count` of 5 gives 1
    // and 5.
    for (const auto& thought : player.DaoGuo.DaoNianItems)
        for (const int count : {1, thought->Count})
            With(player, thought->LocationId, thought->Quality, count)(ValidateHeDao, ValidateNingDao, ValidateHuaLing);
    for (const auto& soul : player.MingGe.MingHunItems)
        for (const int count : {1, soul->Count})
            With(player, soul->LocationId, soul->Quality, count)(ValidateRongLianMingHun, ValidateRongZhuMingHun);
    for (const auto& technique : player.GongFa.DaoFaItems)
    {
        With (*technique)(Client::Constant::GetDaoFaDescription);
        With(player, technique.get())(ValidateUpgradeDaoFa);
        With(player, technique.get(), 2)(ValidateJiHuoDaoFa);
        // The id's parity picks the flag, so that both values can come up: id 4 passes true and id
        // 5 false.
        With(player, *technique, technique->Id % 2 == 0)(ValidateMoveDaoFa);
    }
    for (const auto& fortune : player.WorldBoss.JiYuan)
    {
        With(player, fortune->LocationId, fortune->Level)(ValidateGetJiYuan);
        // One `Attempt` spans the loop, `GetRewardTypes` included. A failure gives up the rest of
        // this item's types, and the next item still gets its turn.
        Attempt([&] {
            for (const ResourceType type : fortune->GetRewardTypes())
                fortune->GetRewardBaseValue(type, fortune->LocationId, fortune->Level);
        });
    }
    for (const auto& location : player.MingGe.Items)
    {
        for (const auto& grid : location->Items)
        {
            With(player, grid->Id, grid->LocationId)(ValidateRongLianMingGe, ValidateChongZhuMingGe,
                                                     ValidateShengJieMingGe);
            With(player, grid->Id, grid->LocationId, now)(ValidateActiveMingGe);
            // Here the location comes before the grid's id, the other way round from the two calls
            // above.
            With(player, grid->LocationId, grid->Id, 1)(ValidateCuiLianMingGeBuffItem);
        }
    }
}

void AskAboutRows(const Player& player)
{
    const GameData& tables = GameData::Instance;
    for (const DaoXinData& heart : tables.DaoXins)
    {
        With(player, heart)(ValidateRongHeTianDao);
        With(player, heart, 3)(ValidateAutoRongHe);
    }
    for (const DaoShuData& art : tables.DaoShus)
        With(player, art)(ValidateUpgradeDaoShu);
    // A title with fewer than two entries is skipped, as `title[0]` and `title[1]` are both read.
    for (const auto& title : player.ChengHao.ChengHaos)
        if (title.size() >= 2)
            With(player, title[0], title[1])(&Player::GetActivedChengHao);
    // `id` counts the rows from 1: the first goes with 1, the second with 2.
    for (int id = 1; const BuffFeatureData& step : tables.DanYaos)
        With(tables.DanYaos, step, id++, player.DunWuDian)(Helper::GetUpgradeExp);
}

}

void Exercise(Player& player, std::int64_t now)
{
    constexpr int LastId = 11;
    // In an `Attempt` of its own, so that the questions are still asked when it fails.
    Attempt([&] { player.RestoreAttributes(); });
    AskAboutThePlayer(player, now);
    for (int id = 1; id <= LastId; ++id)
        AskAboutId(player, id);
    AskAboutItems(player, now);
    AskAboutRows(player);
}

}
