/*
 * Keeps the player's fate items, soul stacks and forging state in step with the server. Items live
 * in one grid per location, and the handlers change them in place through GetItems. Once an item
 * or stack has changed, the derived values are restored before the message goes out, so that a
 * receiver does not read old totals. Changes to items also restore the experience, through
 * RestoreBuffs.
 */
#include "client/LocationNames.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/helper/Helper.h"
#include "data/json/Json.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

namespace Vantrel::Client::Handlers
{

using namespace Data;

namespace
{

constexpr std::string_view MingHun = "命魂";

/// The fate items in the grid of a location.
std::vector<std::shared_ptr<MingGeItem>>& GetItems(Player& player, int locationId)
{
    // Returns the grid's own list, so an insert or erase by a caller changes the player.
    return GetById(player.MingGe.Items, locationId)->Items;
}

void RestoreBuffs(Player& player)
{
    // The fate totals come first, so that RestoreExp runs on the new ones.
    player.MingGe.Restore();
    player.RestoreExp();
}

}

void ZhuZaoMingGeStatus(Player& player, const CommonResponseModel& model)
{
    UpdateTasks(player.MingGe.ZhuZaoTasks, model);
    SendMessage(Messages::ZHUZAOMINGGE);
}

void ZhuZaoMingGeUpdate(Player& player, const CommonResponseModel& model)
{
    const auto grid = GetById(player.MingGe.Items, Required(model.Id));
    grid->ZhuZaoTimes = Required(model.ValueInt32);
    grid->Restore();
    SendMessage(Messages::ZHUZAOMINGGE);
}

void AutoZhuZaoStatus(Player& player, const CommonResponseModel& model)
{
    player.MingGe.AutoZhuZaoStatus = Required(model.Id) == 1;
    SendMessage(Messages::AUTOZHUZAOSTATUS);
}

// A reward may hold an item, soul stacks or both. All of it is collected in lines and shown in one
// result after the buffs are restored.
void MingGeItemResponse(Player& player, const MingGeItemResponseModel& model)
{
    const auto location = Names::GetLocationName(model.LocationId);
    std::string lines;
    if (!model.MingGeItemJson.empty())
    {
        const auto item = std::make_shared<MingGeItem>(FromJson<MingGeItem>(model.MingGeItemJson));
        item->Restore();
        auto& items = GetItems(player, model.LocationId);
        // The new item goes to the front, so the list runs from the newest to the oldest reward.
        items.insert(items.begin(), item);
        lines += fmt::format("{}·{}{}", location, item->FullName, Helper::NewLine);
    }
    for (const auto& text : model.MingHuns)
    {
        // Each text is parsed into location, quality and count, and the count is added to the
        // stack the player already has.
        const StackEntry entry(text);
        lines += fmt::format("{}·{}·{}{}", location, GetQualityName(entry.Quality, MingHun), entry.CountText,
                             Helper::NewLine);
        player.MingGe.AddMingHun(entry.LocationId, entry.Quality, entry.Count);
    }
    RestoreBuffs(player);
    DisplayMessageResult("获得奖励", lines);
    SendMessage(Messages::MINGGESTATUS);
}

void ActiveMingGe(Player& player, const CommonResponseModel& model)
{
    const int id = Required(model.Id);
    // Count carries the location here. Every item in that grid is set, so the one that was active
    // before is switched off in the same pass.
    for (const auto& item : GetItems(player, Required(model.Count)))
        item->IsActive = item->Id == id;
    RestoreBuffs(player);
    SendMessage(Messages::MINGGEACTIVE);
}

void RongLianMingGe(Player& player, const CommonResponseModel& model)
{
    auto& items = GetItems(player, Required(model.Count));
    std::erase(items, GetById(items, Required(model.Id)));
    RestoreBuffs(player);
    SendMessage(Messages::MINGGERONGLIAN);
}

void ChongZhuMingGe(Player& player, const MingGeItemChongZhuResponse& model)
{
    // The server sends the whole item, but only the recast fields are copied into the existing
    // one. Its identity and IsActive stay, and whoever shares the pointer sees the change.
    auto recast = FromJson<MingGeItem>(model.MingGeItemJson);
    const auto item = GetById(GetItems(player, recast.LocationId), recast.Id);
    item->Quality = GetById(GameData::Instance.DaoGuos, recast.Quality).Id;
    item->ChongZhuTimes = recast.ChongZhuTimes;
    item->ChongZhuTimestamp = recast.ChongZhuTimestamp;
    item->BuffItems = std::move(recast.BuffItems);
    RestoreBuffs(player);
    SendMessage(Messages::MINGGECHONGZHU);
}

void CuiLianMingGeBuffItem(Player& player, const CommonResponseModel& model)
{
    const auto item = GetById(GetItems(player, Required(model.Id)), Required(model.Count));
    GetById(item->BuffItems, Required(model.ValueInt32))->Progress = GetSmallValue(model);
    RestoreBuffs(player);
    // Message holds the multiplier of a critical hit. "2" shows a notice, while "1" or an empty
    // text is a plain result and shows none.
    if (!model.Message.empty() && model.Message != "1")
        ShowGain("淬炼" + model.Message + "倍暴击！");
    SendMessage(Messages::MINGGEBUFFITEMCUILIAN);
}

void RongLianMingHun(Player& player, const CommonResponseModel& model)
{
    const int locationId = Required(model.Id);
    const int quality = GetSmallValue(model);
    // Merging into quality q+1 costs q+1 souls of quality q for each new one. With quality 3 and
    // count 2, merged is 4, so 2 × 4 = 8 souls of quality 3 are taken and 2 of quality 4 are
    // added.
    const int merged = Add(quality, 1);
    const int count = Required(model.ValueInt32);
    TakeFromStack(player.MingGe.MingHunItems, locationId, quality, Multiply(count, merged));
    player.MingGe.AddMingHun(locationId, merged, count);
    player.MingGe.Restore();
    ShowMerged(count, Names::GetLocationName(locationId), merged, MingHun);
    SendMessage(Messages::MINGHUNCHANGED);
}

void MingHunChange(Player& player, const CommonResponseModel& model)
{
    // ValueInt32 is the amount to take away, not the new size of the stack.
    TakeFromStack(player.MingGe.MingHunItems, Required(model.Id), GetSmallValue(model), Required(model.ValueInt32));
    player.MingGe.Restore();
    SendMessage(Messages::MINGHUNCHANGED);
}

}
