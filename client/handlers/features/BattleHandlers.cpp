/*
 * Brings the player's battle records up to date and tells the screens about it. Handlers change
 * the player first and send their message last, so a receiver reads the new state. `WorldBossInfo`
 * and `WorldBossLogs` change nothing and just pass their record on.
 */
#include "client/Extensions.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/json/Json.h"

namespace Vantrel::Client::Handlers
{

using namespace Data;

void BiShiStatus(Player& player, BattleResponseModel model)
{
    // Picks the win or defeat counter of the pair it is given and raises it by one. Battle types
    // other than the two below change no counter, yet their record is still sent.
    const auto tally = [&](int& wins, int& defeats) {
        int& count = model.IsScuessful ? wins : defeats;
        count = Add(count, 1);
    };
    if (model.BattleType == BattleResultType::WorldBoss)
        tally(player.WorldBoss.TotalWinCount, player.WorldBoss.TotalDefeatCount);
    else if (model.BattleType == BattleResultType::BiShi)
        tally(player.ShiDao.TotalShiDaoWinCount, player.ShiDao.TotalShiDaoDefeatCount);
    SendRecord(Messages::BATTLE, std::move(model));
}

void ShiDaoStatus(Player& player, const ShiDaoStatusResponseModel& model)
{
    player.ShiDao.ShiDaoCount = model.ShiDaoCount;
    player.ShiDao.TiaoZhanCount = model.TiaoZhanCount;
    player.ApplyRewards(model.Rewards);
    player.ShiDao.BattleLog = Client::Extensions::Select(model.Logs, FromJson<ShiDaoLog>);
    SendMessage(Messages::JIFENCHANGED);
}

void WorldBossStatus(Player& player, WorldBossStatusResponseModel model)
{
    auto& boss = player.WorldBoss;
    // `AttackCount` is a new total and replaces the old one, whereas the next two are gains:
    // holding 10 `ChuDao` and receiving 5 gives 15.
    boss.AttackCount = model.AttackCount;
    boss.ChuDao = Add(boss.ChuDao, model.ChuDao);
    boss.JieYuan = Add(boss.JieYuan, model.JieYuan);
    for (const auto& fortune : model.JiYuanItems)
        boss.AddJiYuan(fortune.LocationId, fortune.Level, fortune.Count);
    // Has to stay last, because the move takes away the contents that the loop above reads.
    SendRecord(Messages::WORLDBOSSREWARDS, std::move(model));
}

void WorldBossInfo(const CommonResponseModel& model)
{
    SendRecord(Messages::WORLDBOSSINFO, model);
}

void WorldBossLogs(WorldBossLogResponseModel model)
{
    SendRecord(Messages::WORLDBOSSLOGS, std::move(model));
}

void GetJiYuan(Player& player, const CommonResponseModel& model)
{
    player.ApplyRewards(GetText(model));
    DisplayMessageResult("获得奖励", model.Message);
}

void JiYuanConsumed(Player& player, const CommonResponseModel& model)
{
    // In this message `Count` carries the level, not an amount.
    const auto matches = [&](const JiYuanItem& item) {
        return item.LocationId == model.Id && item.Level == model.Count;
    };
    const auto fortune = GetIf(player.WorldBoss.JiYuan, matches, "fortune");
    player.WorldBoss.ConsumeJiYuan(fortune);
    // Read after the consumption, so this is what remains. At zero the message carries no record.
    if (fortune->Count <= 0)
        SendMessage(Messages::JIYUANREMOVED);
    else
        SendRecord(Messages::JI_YUAN_CONSUMED, model);
}

}
