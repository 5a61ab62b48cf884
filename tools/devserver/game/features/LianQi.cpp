/*
 * Raises crafting, furnace and equipment for resources, and wins those resources back through
 * fights with spirits and timed sweeps. The upgrades keep one order: check, pay, then raise the
 * level inside the message, so that the client gets the new value. A sweep is no task that is
 * polled; it is just a land and a start time in player.Equipment, settled when it is switched off.
 */
#include "tools/devserver/game/features/Features.h"
#include "tools/devserver/game/rules/Battle.h"

namespace Vantrel::DevServer
{

namespace
{

// One minute, in the milliseconds that turn.Now counts.
constexpr int SweepRound = 60'000;

void TrainCrafting(Turn& turn, Player& player)
{
    // Comes first because the payments below run one after the other, and a shortage found halfway
    // would leave the earlier ones already taken.
    Require(DataValidation::ValidateUpgradeQiDao(player));
    turn.Pay(ResourceType::DunWuDian, player.Equipment.NeedDunWuDian);
    turn.Pay(ResourceType::DaoYin, player.Equipment.NeedDaoYin);
    turn.Pay(ResourceType::QianNeng, player.Equipment.NeedQianNeng);
    turn.Send(ResponseType::UpgradeQiDao, {.ValueInt32 = ++player.Equipment.Level});
}

void UpgradeFurnace(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateUpgradeLuDing(player));
    turn.Pay(ResourceType::QiangHuaShi, player.Equipment.LuDingNeedQiangHuaShi);
    turn.Pay(ResourceType::QiLing, player.Equipment.LuDingNeedQiLing);
    turn.Send(ResponseType::UpgradeLuDing, {.ValueInt32 = ++player.Equipment.LuDingLevel});
}

void UpgradeEquipment(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateUpgradeZhuangBei(player, turn.Id()));
    ZhuangBeiItem& piece = *GetById(player.ZhuangBei.Items, turn.Id());
    turn.Pay(ResourceType::QiLing, piece.NeedQiLing);
    turn.Pay(ResourceType::DunWuDian, piece.NeedDunWuUpgrade);
    turn.Send(ResponseType::UpgradeZhuangBei, {.Id = piece.Id, .ValueInt32 = ++piece.Level});
}

void StrengthenEquipment(Turn& turn, Player& player)
{
    Require(DataValidation::ValidateEnhanceZhuangBei(player, turn.Id()));
    ZhuangBeiItem& piece = *GetById(player.ZhuangBei.Items, turn.Id());
    turn.Pay(ResourceType::QiangHuaShi, piece.NeedQiangHuaShi);
    turn.Pay(ResourceType::DunWuDian, piece.NeedDunWuEnhance);
    // The price is gone before luck is rolled, so a failure costs as much as a success. It leaves
    // the piece unchanged and is reported with id 0.
    if (turn.IsLucky(75))
        turn.Send(ResponseType::EnhanceZhuangBei, {.Id = piece.Id, .ValueInt32 = ++piece.QiangHuaLevel});
    else
        turn.Send(ResponseType::EnhanceZhuangBei, {.Id = 0});
}

void ChallengeSpirit(Turn& turn, Player& player)
{
    const int land = GetById(player.XianYuan.Items, turn.Id())->Id;
    Require(DataValidation::ValidateTiaoZhanQiLing(player, land, player.ZhuangBei));
    const int beaten = Extensions::GetValue(player.Equipment.QiDaoItems, land);
    // A land spans a hundred levels and each spirit ten of them: in land 2 with 3 beaten, the next
    // one has level 100 + 40 = 140.
    const int level = (land - 1) * 100 + (beaten + 1) * 10;
    // The replay names the spirit after the location that follows the grade's hundreds, and the last has none.
    const int grade = std::min(level, Saturate<int>(Tables.Locations.size()) * 100 - 1);
    const auto battle = Fight(turn, BattleResultType::TiaoZhanQiLing, {.Name = "器灵", .Level = level, .Grade = grade});

    // A defeat adds 0 here, while the count of challenges below rises either way.
    Extensions::AppendValues(player.Equipment.QiDaoItems, {{land, battle.IsScuessful}});
    ++player.Equipment.TiaoZhanCount;
    // Worked out from the number read before the fight, so it matches the stored sum after a win
    // and after a defeat.
    turn.Send(ResponseType::TiaoZhanQiLing, {.Id = land, .ValueInt32 = beaten + battle.IsScuessful});
    turn.Send(battle);
}

/// Starts a sweep, or ends the running one and hands out its whole rounds.
void SwitchSweep(Turn& turn, Player& player)
{
    LianQi& crafting = player.Equipment;
    const int land = turn.Id();
    Require(DataValidation::ValidateGetQiLing(player, land));
    // A start time of 0 stands for no running sweep, so this must be read before the time is
    // overwritten below.
    const bool starts = crafting.SaoDangTimestamp == 0;
    if (!starts)
    {
        // After 150'000 milliseconds 2 rounds count, and the remaining half is lost, as the start
        // time is cleared. The lower limit of 0 keeps a clock that was set back from giving
        // negative rounds.
        const auto rounds = std::max<std::int64_t>(0, Subtract(turn.Now, crafting.SaoDangTimestamp) / SweepRound);
        turn.Grant(ResourceType::QiLing, Multiply(rounds, crafting.GetQiLingCount(land)));
        turn.Grant(ResourceType::QiangHuaShi, Multiply(rounds, crafting.GetQiangHuaShiCount(land)));
    }
    // Land and time change together: both are set at a start and both are cleared at an end.
    crafting.SaoDangId = starts ? land : 0;
    crafting.SaoDangTimestamp = starts ? turn.Now : 0;
    turn.Send(ResponseType::SaoDangQiLing, {.Id = crafting.SaoDangId, .ValueInt64 = crafting.SaoDangTimestamp});
}

}

RuleTable GetLianQiRules()
{
    return {
        {RequestType::UpgardeQiDao, TrainCrafting},        {RequestType::UpgardeLuDing, UpgradeFurnace},
        {RequestType::UpgardeZhuangBei, UpgradeEquipment}, {RequestType::EnhanceZhuangBei, StrengthenEquipment},
        {RequestType::TiaoZhanQiLing, ChallengeSpirit},    {RequestType::GetQiLing, SwitchSweep},
    };
}

}
