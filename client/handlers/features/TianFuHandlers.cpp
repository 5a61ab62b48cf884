/*
 * Applies upgrades and resets of talents and affinities. An upgrade swaps in the new level,
 * restores the derived values and shows a notice only if the level rose. A reset empties the
 * branch, restores it and pays the refund into another resource: DaoXin for talents, XianYuan for
 * affinities. Both sides are restored before the reset is announced.
 */
#include "client/Constant.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "data/helper/Helper.h"
#include "data/tables/Colors.h"
#include "data/tables/GameData.h"

#include <fmt/core.h>

#include <utility>

namespace Vantrel::Client::Handlers
{

using namespace Data;

namespace
{

// The name is a reference into the game table, so no copy is made.
const std::string& GetTalentName(int id)
{
    return GetById(GameData::Instance.TianFus, id).Name;
}

}

void ActiveTianFu(Player& player, const CommonResponseModel& model)
{
    player.TianFu.ActiveId = Required(model.Id);
    SendMessage(Messages::ACTIVETIANFUSTATUSCHANGED);
    ShowGain("恭喜道友成功激活【" + GetTalentName(player.TianFu.ActiveId) + "】天赋");
}

void UpgradeTianFu(Player& player, const CommonResponseModel& model)
{
    const auto talent = GetById(player.TianFu.Items, Required(model.Id));
    // The old level is kept to tell a real upgrade from an answer that repeats the level or lowers
    // it.
    const int before = std::exchange(talent->Level, Required(model.ValueInt32));
    player.TianFu.Restore(player.ZhongZu.Id);
    SendMessage(Messages::UPGRADETIANFU);
    if (talent->Level > before)
        ShowGain("【" + GetTalentName(talent->Id) + "】天赋成功升级");
}

void ResetTianFu(Player& player, const CommonResponseModel& model)
{
    const int points = Required(model.ValueInt32);
    const std::int64_t refund = Required(model.ValueInt64);
    // Assigning a fresh value also drops ActiveId, so no talent stays active. Restore must follow,
    // because it rebuilds the emptied branch for the current race.
    player.TianFu = {};
    player.TianFu.Restore(player.ZhongZu.Id);
    // The counter is an int but the refund has 64 bits, so the sum is made wide and then brought
    // back into the range of int.
    player.DaoXin.TotalRequestedCount = Saturate<int>(Add(player.DaoXin.TotalRequestedCount, refund));
    player.DaoXin.Restore();
    SendRecord(Messages::RESETTIANFU, model);
    DisplayMessageResult("洗髓成功", Helper::GetColoredText(
                                         fmt::format("洗髓返回\r\n天赋点{}\r\n道心{}", points, refund), Colors::Green));
}

void UpgradeXiangXing(Player& player, const CommonResponseModel& model)
{
    const auto affinity = GetById(player.XiangXing.Items, Required(model.Id));
    const std::int64_t before = std::exchange(affinity->Level, Required(model.ValueInt32));
    player.XiangXing.Restore();
    SendMessage(Messages::UPGRADEXIANGXING);
    // Without a rise the level is still stored and announced, but no notice or cost is shown.
    if (affinity->Level <= before)
        return;
    const auto& name = GetById(GameData::Instance.XiangXings, affinity->Id).Name;
    ShowMarkup(Helper::GetColoredText(name, Constant::GetXiangXingColor(affinity->Type)) +
               Helper::GetColoredText("，成功升级", Colors::Green));
    // One level costs one point, so going from level 3 to 5 shows a cost of 2.
    ShowLoss(fmt::format("消耗{}相性点", affinity->Level - before));
}

void ResetXiangXing(Player& player, const CommonResponseModel& model)
{
    const int points = Required(model.ValueInt32);
    const std::int64_t refund = Required(model.ValueInt64);
    // The fields are cleared one by one here, and anything else in XiangXing stays for Restore to
    // work on.
    player.XiangXing.CanReset = false;
    player.XiangXing.UsedXiangXingDian = 0;
    player.XiangXing.Items.clear();
    player.XiangXing.Restore();
    player.XianYuan.TotalCount = Saturate<int>(Add(player.XianYuan.TotalCount, refund));
    player.XianYuan.Restore();
    SendRecord(Messages::RESETXIANGXING, model);
    DisplayMessageResult(
        "重塑成功",
        Helper::GetColoredText(fmt::format("重塑肉体返回\r\n相性点{}\r\n仙缘{}", points, refund), Colors::Green));
}

}
