/*
 * Updates the player's currencies and counters from one kind of server answer. ResourceChanged
 * picks the counter by message type, and SetAmount stores the new total and shows the difference.
 * Resources with more state go through helpers of their own, which also keep request times and
 * counts. Where other values derive from an amount, they are restored before the change is
 * announced.
 */
#include "client/Constant.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "client/queues/AnalysisAdaptor.h"
#include "host/services/Utility.h"

#include <utility>

namespace Vantrel::Client::Handlers
{

using namespace Data;

namespace
{

/// Stores the new amount and shows by how much it changed.
template <typename Amount>
void SetAmount(Amount& amount, const std::optional<Amount>& field, ResourceType resource)
{
    // The server sends totals, so the change is the new value minus the old: from 120 to 100 shows
    // -20. Amount is deduced from both parameters, so the counter and the field must have the same
    // type.
    const std::int64_t before = std::exchange(amount, Required(field));
    AddMessage(Constant::GetResourceName(resource), Subtract(amount, before));
}

void DaoXinChanged(DaoXin& daoXin, const CommonResponseModel& model)
{
    SetAmount(daoXin.TotalRequestedCount, model.ValueInt32, ResourceType::DaoXin);
    // Id is present only when the request count changes too. The time of the request is then taken
    // from this device's clock, not from the answer.
    if (model.Id)
    {
        daoXin.RequestedCount = *model.Id;
        daoXin.RequestAdTimestamp = Utility::GetTimestamp();
        AnalysisAdaptor::AddEvent(AnalysisType::WatchAd);
    }
    // A missing Count keeps the remaining number instead of setting it to zero.
    daoXin.RemainAdCount = model.Count.value_or(daoXin.RemainAdCount);
    daoXin.Restore();
    SendMessage(Messages::DAOXIN);
}

void XianYuanChanged(XianYuan& xianYuan, const CommonResponseModel& model)
{
    SetAmount(xianYuan.TotalCount, model.ValueInt32, ResourceType::XianYuan);
    // As with DaoXin, an answer without Id changes the total alone and leaves the count and its
    // time as they were.
    if (model.Id)
    {
        xianYuan.Count = *model.Id;
        xianYuan.Timestamp = Utility::GetTimestamp();
        AnalysisAdaptor::AddEvent(AnalysisType::XianYuan);
    }
    xianYuan.Restore();
    SendMessage(Messages::XIANYUANCHANGED);
}

/// The server counts the talent points that are spent, so a rise is a cost.
void TianFuDianChanged(TianFu& tianFu, const CommonResponseModel& model)
{
    const std::int64_t before = std::exchange(tianFu.UsedTianFuDian, Required(model.ValueInt32));
    // The operands are swapped against SetAmount: 5 points used before and 8 now gives 5 - 8 = -3.
    AddMessage("天赋点", before - tianFu.UsedTianFuDian);
    SendMessage(Messages::TIANFUDIANCHANGED);
}

void ShiDaoBuffChanged(ShiDao& shiDao, const CommonResponseModel& model)
{
    // The three fields describe one buff and are all required. No amount is shown, as this is a
    // state and not a currency.
    shiDao.BuffCount = Required(model.Id);
    shiDao.BuffPercent = Required(model.ValueInt32);
    shiDao.RequestBuffTimestamp = Required(model.ValueInt64);
    SendMessage(Messages::SHIDAOBUFFCHANGED);
}

}

void ResourceChanged(Player& player, const CommonResponseModel& model)
{
    switch (model.MessageType)
    {
    case ResponseType::DaoXin:
        DaoXinChanged(player.DaoXin, model);
        break;
    case ResponseType::XianYuan:
        XianYuanChanged(player.XianYuan, model);
        break;
    case ResponseType::TianFuDianChanged:
        TianFuDianChanged(player.TianFu, model);
        break;
    case ResponseType::ShiDaoBuff:
        ShiDaoBuffChanged(player.ShiDao, model);
        break;
    case ResponseType::DunWuDian:
        SetAmount(player.DunWuDian, model.ValueInt32, ResourceType::DunWuDian);
        SendMessage(Messages::DUNWUDIANCHANGED);
        break;
    case ResponseType::DaoHangValue:
        SetAmount(player.DaoHang.Count, model.ValueInt64, ResourceType::DaoHang);
        // Attributes depend on this amount, so they are restored before the message goes out.
        player.RestoreAttributes();
        SendMessage(Messages::DAOHANGCHANGED);
        break;
    case ResponseType::QianNeng:
        SetAmount(player.DaoYin.TotalQianNeng, model.ValueInt64, ResourceType::QianNeng);
        player.DaoYin.Restore();
        SendMessage(Messages::QIANNENGCHANGED);
        break;
    case ResponseType::DaoYin:
        SetAmount(player.DaoYin.TotalDaoYin, model.ValueInt32, ResourceType::DaoYin);
        player.DaoYin.Restore();
        SendMessage(Messages::DAOYINCHANGED);
        break;
    case ResponseType::QiLing:
        SetAmount(player.Materials.QiLing, model.ValueInt64, ResourceType::QiLing);
        SendMessage(Messages::QILINGCHANGED);
        break;
    case ResponseType::QiangHuaShi:
        SetAmount(player.Materials.QiangHuaShi, model.ValueInt64, ResourceType::QiangHuaShi);
        SendMessage(Messages::QIANGHUASHICHANGED);
        break;
    // This resource shows its change but sends no message of its own.
    case ResponseType::GongDe:
        SetAmount(player.GongDe, model.ValueInt32, ResourceType::GongDe);
        break;
    default:
        // Only the types above may be routed here; a new resource needs its own case.
        throw Error("The message is no resource update");
    }
}

}
