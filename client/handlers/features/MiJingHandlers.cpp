/*
 * Writes server answers about timed practice, the guard task, reputation and land challenges into
 * the player model. Each handler stores the new values before it sends its message, so a receiver
 * that reads the player finds the new state. Lands are restored from the current race and
 * reputation, both when a challenge level arrives and when reputation rises.
 */
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <utility>

namespace Vantrel::Client::Handlers
{

using namespace Data;

void MiJingStatus(Player& player, const CommonResponseModel& model)
{
    player.MiJingTask.StartTime = Required(model.ValueInt64);
    player.MiJingTask.TotalTimes = Required(model.ValueInt32);
    SendMessage(Messages::MIJINGSTATUSCHANGED);
}

void AutoPracticeCallBack(Player& player, const CommonResponseModel& model)
{
    player.AutoUpgradeTimestamp = Required(model.ValueInt64);
    SendMessage(Messages::AUTOPRACTICE);
    ShowGain("成功开启秘修，正在秘修状态中");
}

void ShouHuJinDiStatus(Player& player, const CommonResponseModel& model)
{
    // An Id of 0 means that no guard task runs, and ValueInt32 is then not read.
    if (Required(model.Id) != 0)
        player.JinDi.ShouHuTask = ReadTask(model, Required(model.ValueInt32));
    else
        player.JinDi.ShouHuTask.reset();
    SendMessage(Messages::SHOUHUJINDISTATUS);
}

void ShengWang(Player& player, const CommonResponseModel& model)
{
    player.JinDi.ShouHuTimes = Required(model.ValueInt32);
    // An answer without ValueInt64 carries only the new ShouHuTimes, so reputation stays as it is
    // and no message goes out.
    if (!model.ValueInt64)
        return;
    const int raceId = Required(model.Id);
    const auto matches = [&](const ShengWangItem& item) { return item.ZhongZu == raceId; };
    const auto item = GetIf(player.ShengWang.Items, matches, "reputation");
    const std::int64_t before = std::exchange(item->ShengWang, GetSmallValue(model));
    // The server sends the new total, not the gain: 100 before and 130 now shows a gain of 30. An
    // equal or lower total is stored and announced, but restores nothing and shows no notice.
    if (item->ShengWang > before)
    {
        // Reputation is restored first because the lands take it as input on the next line.
        player.ShengWang.Restore(player.ZhongZu.Id);
        player.JinDi.Restore(player.ZhongZu.Id, player.ShengWang);
        ShowGain(
            fmt::format("获得{}{}声望", GetById(GameData::Instance.ZhongZus, raceId).Name, item->ShengWang - before));
    }
    SendMessage(Messages::SHENGWANGCHANGED, raceId);
}

void TiaoZhanJinDi(Player& player, const CommonResponseModel& model)
{
    const int id = Required(model.Id);
    const int level = Required(model.ValueInt32);
    // A land that is already listed keeps its entry and gets the new level. Otherwise an entry is
    // added, with its race taken from the game table because the answer does not carry it.
    if (const auto land = FindById(player.JinDi.Items, id))
        land->TiaoZhanLevel = level;
    else
    {
        const int raceId = GetById(GameData::Instance.JinDis, id).ZhongZu;
        player.JinDi.Items.push_back(
            std::make_shared<JinDiItem>(JinDiItem{.Id = id, .ZhongZuId = raceId, .TiaoZhanLevel = level}));
    }
    player.JinDi.Restore(player.ZhongZu.Id, player.ShengWang);
    SendMessage(Messages::TIANZHAOJINDI);
}

}
