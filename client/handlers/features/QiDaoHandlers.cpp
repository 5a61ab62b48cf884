/*
 * Applies answers about the equipment path, its furnace, the spirits and the worn gear. Each
 * handler stores the level, count or task from the server, restores the part of the player it
 * belongs to, and only then sends a message and shows a notice if it has one. Restoring first
 * matters because receivers may read the derived values at once.
 */
#include "client/LocationNames.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"

#include <fmt/core.h>

namespace Vantrel::Client::Handlers
{

using namespace Data;

void UpgradeQiDao(Player& player, const CommonResponseModel& model)
{
    player.Equipment.Level = Required(model.ValueInt32);
    player.Equipment.Restore();
    ShowGain("恭喜修炼器道成功");
    SendMessage(Messages::QIDAOUPGRADE);
}

void UpgradeLuDing(Player& player, const CommonResponseModel& model)
{
    player.Equipment.LuDingLevel = Required(model.ValueInt32);
    player.Equipment.Restore();
    ShowGain("恭喜升级炼器炉成功");
    SendMessage(Messages::LUDINGUPGRADE);
}

void TiaoZhanQiLing(Player& player, const CommonResponseModel& model)
{
    auto& equipment = player.Equipment;
    const int id = Required(model.Id);
    // The answer holds the new value for this spirit, while the number of challenges is counted
    // here, one per answer.
    SetValue(equipment.QiDaoItems, id, Required(model.ValueInt32));
    equipment.TiaoZhanCount = Add(equipment.TiaoZhanCount, 1);
    equipment.Restore();
    SendMessage(Messages::TIAOZHANQILING, id);
}

void SaoDangQiLing(Player& player, const CommonResponseModel& model)
{
    auto& equipment = player.Equipment;
    const int id = Required(model.Id);
    // An id of 0 ends the sweep and does not say where it ran, so the place is taken from
    // SaoDangId before that is overwritten. With 3 stored and 0 received, the message and notice
    // name location 3 and SaoDangId becomes 0.
    const int locationId = id > 0 ? id : equipment.SaoDangId;
    equipment.SaoDangId = id;
    equipment.SaoDangTimestamp = Required(model.ValueInt64);
    equipment.Restore();
    SendMessage(Messages::SAODANGQILING, locationId);
    ShowGain((id > 0 ? "开启扫荡" : "结束扫荡") + Names::GetLocationName(locationId) + "器灵");
}

void UpgradeZhuangBei(Player& player, const CommonResponseModel& model)
{
    const auto slot = GetById(player.ZhuangBei.Items, Required(model.Id));
    slot->Level = Required(model.ValueInt32);
    player.ZhuangBei.Restore();
    SendMessage(Messages::ZHUANGBEICHANED, slot->Id);
    ShowGain("升级装备成功");
}

void EnhanceZhuangBei(Player& player, const CommonResponseModel& model)
{
    const int id = Required(model.Id);
    // An Id of 0 reports a failed attempt. Nothing is stored, since the level did not change.
    if (id == 0)
    {
        ShowLoss("装备强化失败，等级不变");
        return;
    }
    const auto slot = GetById(player.ZhuangBei.Items, id);
    slot->QiangHuaLevel = Required(model.ValueInt32);
    player.ZhuangBei.Restore();
    SendMessage(Messages::ZHUANGBEICHANED, id);
    // The notice shows the total level reached, not the number of levels gained.
    ShowGain(fmt::format("装备强化成功，装备+{}", slot->QiangHuaLevel));
}

}
