/*
 * Keeps the player's titles and the points called `YuanLi` in line with the server. Changes that
 * affect experience are followed by `RestoreExp` before the screens are told. `ChengHao` sorts a
 * newly earned title into one of two kinds by its id, and each kind has its own helper and its own
 * rule for repeats.
 */
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/core/Text.h"
#include "data/tables/GameData.h"
#include "host/services/LogManager.h"

#include <fmt/core.h>

namespace Vantrel::Client::Handlers
{

using namespace Data;

namespace
{

/// A title that is earned anew in each location.
void AddLocalTitle(Data::ChengHao& titles, int id, int locationId)
{
    // Id and location together identify the title, so earning it again in the same location adds
    // nothing.
    if (!titles.GetChengHaoById(id, locationId))
        titles.ChengHaos.push_back({locationId, id});
}

/// A title that is held once; earning a rare one again upgrades it.
void AddUpgradableTitle(Data::ChengHao& titles, const ChengHaoData& data)
{
    // For these titles the first number of the entry is an upgrade count instead of a location.
    // The first award stores 0, and the second raises it to 1 if the colour is above
    // `UpgradeIndex`; otherwise a repeat changes nothing.
    auto* held = titles.GetChengHaoById(data.Id);
    if (!held)
        titles.ChengHaos.push_back({0, data.Id});
    else if (data.ColorId > ChengHao::UpgradeIndex)
    {
        int& upgrades = held->front();
        upgrades = Add(upgrades, 1);
        // `ActiveLocation` holds a copy of the count for the title in use, so it has to follow.
        if (titles.ActiveId == data.Id)
            titles.ActiveLocation = upgrades;
    }
}

}

void ChengHao(Player& player, const CommonResponseModel& model)
{
    const int id = Required(model.Id);
    // An id of zero or less stands for no title, so nothing is changed or shown.
    if (id <= 0)
        return;
    const auto& data = GetById(GameData::Instance.ChengHaos, id);
    const bool isLocal = id < ChengHao::FirstUpgradableId;
    // The name of a local title is a pattern that takes the location's name.
    const auto name = player.GetActivedChengHao(id, isLocal ? Required(model.ValueInt32) : 0);
    if (isLocal)
        AddLocalTitle(player.ChengHao, id, Required(model.ValueInt32));
    else
        AddUpgradableTitle(player.ChengHao, data);
    player.RestoreExp();
    ShowGain(fmt::format("恭喜道友获得{}称号", name));
}

void ChengHaoChanged(Player& player, const CommonResponseModel& model)
{
    player.ChengHao.ActiveId = Required(model.Id);
    player.ChengHao.ActiveLocation = Required(model.ValueInt32);
    player.RestoreExp();
    SendMessage(Messages::CHENGHAOCHANGED);
}

// Takes over the new total and current amount and reports the difference. With 100 in total and 80
// current, an answer of 120 and 70 shows a gain of 20 and a loss of 10.
void YuanLiChanged(Player& player, const CommonResponseModel& model)
{
    const int total = Required(model.Id);
    const int current = Required(model.ValueInt32);
    auto& yuanLi = player.YuanLi;
    // Both differences must be computed before the old values are overwritten below.
    const double gain = total - yuanLi.Total;
    const int spent = Subtract(yuanLi.Current, current);
    LogManager::DevLog("当前愿力：" + ToDecimal(yuanLi.Total),
                       fmt::format("Server端返回愿力：{}-新增愿力：{}", total, ToDecimal(gain)));
    yuanLi.Total = total;
    yuanLi.Current = current;
    yuanLi.Restore();
    player.RestoreExp();
    SendMessage(Messages::YUANLICHANGED);
    if (gain > 0)
        ShowGain(fmt::format("恭喜道友获得{}点愿力", ToDecimal(gain)));
    // When the current amount has risen, `spent` is negative and no loss is shown.
    if (spent > 0)
        ShowLoss(fmt::format("消耗{}点愿力", spent));
}

void DingZhiChengHaoChanged(Player& player, const CommonResponseModel& model)
{
    player.DingZhiChengHao.ChengHao = model.Message;
    player.DingZhiChengHao.UsedCount = Required(model.Id);
    player.RestoreExp();
    SendMessage(Messages::DINGZHICHENGHAOCHANGED);
    ShowGain("恭喜道友获得【" + player.GetDingZhiChengHao(true) + "】定制称号");
}

void DingZhiChengHaoStatusChanged(Player& player, const CommonResponseModel& model)
{
    player.DingZhiChengHao.IsActived = Required(model.Id) != 0;
    SendMessage(Messages::DINGZHICHENGHAOSTATUSCHANGED);
}

}
