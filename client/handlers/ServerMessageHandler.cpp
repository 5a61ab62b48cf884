/*
 * Routes an incoming server message to the function that applies it. `InitializeHandlersCore`
 * fills `subHandlers` through the two `Add` overloads, which wrap a handler in a closure that
 * first decodes the bytes into the record type the handler asks for. `HandleMessageCore` later
 * finds the closure by message type, takes the player out of the context and runs it. The table
 * has to be filled before the first message arrives, because a type that is not in it is dropped
 * without a log entry.
 */
#include "client/handlers/ServerMessageHandler.h"

#include "client/handlers/Handlers.h"
#include "data/core/Error.h"
#include "host/services/LogManager.h"

#include <fmt/core.h>

namespace Vantrel::Client
{

using Data::ResponseType;
using Network::ByteView;

namespace
{

// Builds an empty record and lets it read itself from the bytes. `CommonResponseModel` is
// constructed with the message type, while the other records are default-constructed.
template <typename Record>
Record Decode(ResponseType type, ByteView bytes)
{
    // The lambda is called on the spot so that `if constexpr` can choose the constructor while
    // `record` is still initialized in one step. With a plain `if`, both branches would have to
    // compile for every record type.
    Record record = [&] {
        if constexpr (std::is_same_v<Record, Data::CommonResponseModel>)
            return Record(type);
        else
            return Record();
    }();
    // If this throws, the handler has not been called yet, so the exception leaves the player's
    // state as it was.
    record.FromBytes(bytes);
    return record;
}

}

// Registers a handler that works on the signed-in player. `Record` is deduced from the handler's
// signature and may be a value or a const reference. For `Handlers::ShiDaoStatus` it is `const
// ShiDaoStatusResponseModel&`, and `std::remove_cvref_t` turns that into the plain type that
// `Decode` can create.
template <typename Record>
void ServerMessageHandler::Add(ResponseType type, void (*handler)(Data::Player&, Record))
{
    // Type and function pointer are captured by value because the closure outlives this call.
    // Assigning through the subscript means that a second registration for the same type replaces
    // the first.
    subHandlers[type] = [type, handler](Data::Player* player, ByteView bytes) {
        // The handler takes a reference, so a null player has to be stopped here. It happens
        // before decoding, and the throw ends the treatment of this message.
        if (!player)
            throw Data::Error("Nobody is signed in");
        // The decoded record is a temporary that lives until the handler returns. A handler that
        // takes it by reference must copy whatever it wants to keep.
        handler(*player, Decode<std::remove_cvref_t<Record>>(type, bytes));
    };
}

// Registers a handler that does not need a player. Overload resolution picks this version because
// the handler has a single parameter.
template <typename Record>
void ServerMessageHandler::Add(ResponseType type, void (*handler)(Record))
{
    // The player pointer is ignored, so these handlers also run before the first login. The
    // answers to login and registration depend on that.
    subHandlers[type] = [type, handler](Data::Player*, ByteView bytes) {
        handler(Decode<std::remove_cvref_t<Record>>(type, bytes));
    };
}

// Fills the table with one entry per message type. To support a new message, add a line here; the
// record type follows from the handler's parameter, so it is not named.
void ServerMessageHandler::InitializeHandlersCore()
{
    // The order of these calls has no effect as long as no type appears twice; with a repeated
    // type the later line would win.
    Add(ResponseType::ServerNotice, Handlers::ServerNotice);
    Add(ResponseType::PlayerInfo, Handlers::PlayerInfo);
    Add(ResponseType::OfflineReward, Handlers::OfflineReward);
    Add(ResponseType::Exp, Handlers::ExpChange);
    Add(ResponseType::Register, Handlers::Register);
    Add(ResponseType::UpgradePlayer, Handlers::UpgradePlayer);
    Add(ResponseType::Message, Handlers::ShowServerMessage);
    // `ResourceChanged` is registered for many types. The function pointer is the same in all
    // those entries, so the captured type is what tells them apart.
    Add(ResponseType::XianYuan, Handlers::ResourceChanged);
    Add(ResponseType::LogEvents, Handlers::LogEvents);
    Add(ResponseType::UpgradePractice, Handlers::UpgradePractice);
    Add(ResponseType::Ranking, Handlers::Ranking);
    Add(ResponseType::MultiplyExp, Handlers::MultiplyExp);
    // The names on the two sides do not always match: the `WuDao` types go to `DaoXin` handlers,
    // while `ResponseType::DaoXin` goes to `ResourceChanged`. Look up the pair here instead of
    // guessing a handler from its message.
    Add(ResponseType::WuDaoStatus, Handlers::DaoXinStatus);
    Add(ResponseType::WuDaoUpdate, Handlers::DaoXinUpdate);
    Add(ResponseType::ExploreFudi, Handlers::ExploreFudi);
    Add(ResponseType::SweepFudiStatus, Handlers::SweepFudiStatus);
    Add(ResponseType::SweepFudi, Handlers::SweepFudi);
    Add(ResponseType::RetreiveGifts, Handlers::RetreiveGifts);
    Add(ResponseType::PoJie, Handlers::PoJie);
    Add(ResponseType::DaoZhongStatus, Handlers::DaoZhongStatus);
    Add(ResponseType::GetDaoZhong, Handlers::GetDaoZhong);
    Add(ResponseType::MiJingStatus, Handlers::MiJingStatus);
    Add(ResponseType::DunWuDian, Handlers::ResourceChanged);
    Add(ResponseType::ChengHao, Handlers::ChengHao);
    Add(ResponseType::ChengHaoChanged, Handlers::ChengHaoChanged);
    Add(ResponseType::LocationPopulations, Handlers::LocationPopulations);
    Add(ResponseType::DaoHangStatus, Handlers::DaoHangStatus);
    Add(ResponseType::DaoHangValue, Handlers::ResourceChanged);
    Add(ResponseType::DaoHangItemStatus, Handlers::DaoHangItemStatus);
    Add(ResponseType::ResetPassword, Handlers::ResetPasswordStatus);
    Add(ResponseType::ChangeDaoHao, Handlers::ChangeUsernameStatus);
    Add(ResponseType::LunHui, Handlers::LunHuiStatus);
    Add(ResponseType::Battle, Handlers::BiShiStatus);
    Add(ResponseType::LocationZhongZuStatus, Handlers::LocationZhongZuStatus);
    Add(ResponseType::ChangeZhongZu, Handlers::ChangeZhongZu);
    Add(ResponseType::ShiDaoStatus, Handlers::ShiDaoStatus);
    Add(ResponseType::RongHeDaoGuo, Handlers::RongHeDaoGuo);
    Add(ResponseType::JiHuoDaoGuoStatus, Handlers::JiHuoDaoGuoStatus);
    Add(ResponseType::RongHeTianDaoStatus, Handlers::RongHeTianDaoStatus);
    Add(ResponseType::RongHeTianDaoUpdate, Handlers::RongHeTianDaoUpdate);
    Add(ResponseType::UpgradeDaoGuo, Handlers::UpgradeDaoGuo);
    Add(ResponseType::TunShiDaoGuo, Handlers::TunShiDaoGuo);
    Add(ResponseType::ShouHuJinDiStatus, Handlers::ShouHuJinDiStatus);
    Add(ResponseType::ShengWang, Handlers::ShengWang);
    Add(ResponseType::TiaoZhanJinDi, Handlers::TiaoZhanJinDi);
    Add(ResponseType::YuanLiChanged, Handlers::YuanLiChanged);
    Add(ResponseType::DingZhiChengHao, Handlers::DingZhiChengHaoChanged);
    Add(ResponseType::DingZhiChengHaoStatusChanged, Handlers::DingZhiChengHaoStatusChanged);
    Add(ResponseType::ActiveTianFu, Handlers::ActiveTianFu);
    Add(ResponseType::UpgradeTianFu, Handlers::UpgradeTianFu);
    Add(ResponseType::TianFuDianChanged, Handlers::ResourceChanged);
    Add(ResponseType::DaoXin, Handlers::ResourceChanged);
    Add(ResponseType::UpgradeXiangXing, Handlers::UpgradeXiangXing);
    Add(ResponseType::ResetXiangXing, Handlers::ResetXiangXing);
    Add(ResponseType::ResetTianFu, Handlers::ResetTianFu);
    Add(ResponseType::UpgradeDaoShu, Handlers::UpgradeDaoShu);
    Add(ResponseType::AutoPractice, Handlers::AutoPracticeCallBack);
    Add(ResponseType::HuaDao, Handlers::HuaDao);
    Add(ResponseType::HeDao, Handlers::HeDao);
    Add(ResponseType::NingDao, Handlers::NingDao);
    Add(ResponseType::AutoRongHeStatus, Handlers::AutoRongHeStatus);
    Add(ResponseType::AutoRongHeTianDao, Handlers::AutoRongHeTianDao);
    Add(ResponseType::DaoYin, Handlers::ResourceChanged);
    Add(ResponseType::WenDaoStatus, Handlers::WenDaoStatus);
    Add(ResponseType::QianNeng, Handlers::ResourceChanged);
    Add(ResponseType::QianNengStatus, Handlers::QianNengStatus);
    Add(ResponseType::DaoFa, Handlers::DaoFa);
    Add(ResponseType::XunDaoStatus, Handlers::XunDaoStatus);
    Add(ResponseType::UpgradeDaoFa, Handlers::UpgradeDaoFa);
    Add(ResponseType::JiHuoDaoFa, Handlers::JiHuoDaoFa);
    Add(ResponseType::MoveDaoFa, Handlers::MoveDaoFa);
    Add(ResponseType::DaoLing, Handlers::DaoLing);
    Add(ResponseType::DaoGuoChanged, Handlers::DaoGuoChanged);
    Add(ResponseType::UpgradeQiDao, Handlers::UpgradeQiDao);
    Add(ResponseType::UpgradeLuDing, Handlers::UpgradeLuDing);
    Add(ResponseType::QiangHuaShi, Handlers::ResourceChanged);
    Add(ResponseType::QiLing, Handlers::ResourceChanged);
    Add(ResponseType::UpgradeZhuangBei, Handlers::UpgradeZhuangBei);
    Add(ResponseType::EnhanceZhuangBei, Handlers::EnhanceZhuangBei);
    Add(ResponseType::TiaoZhanQiLing, Handlers::TiaoZhanQiLing);
    Add(ResponseType::SaoDangQiLing, Handlers::SaoDangQiLing);
    Add(ResponseType::WorldBossStatus, Handlers::WorldBossStatus);
    Add(ResponseType::GetJiYuan, Handlers::GetJiYuan);
    Add(ResponseType::JiYuanConsumed, Handlers::JiYuanConsumed);
    Add(ResponseType::WorldBossInfo, Handlers::WorldBossInfo);
    Add(ResponseType::WorldBossLogs, Handlers::WorldBossLogs);
    Add(ResponseType::ShiDaoBuff, Handlers::ResourceChanged);
    Add(ResponseType::SetPassword2, Handlers::SetPassword2);
    Add(ResponseType::ResetPasswordByPwd2, Handlers::ResetPasswordByPwd2);
    Add(ResponseType::GongDe, Handlers::ResourceChanged);
    Add(ResponseType::GongDeChangeName, Handlers::GongDeChangeName);
    Add(ResponseType::GongDeChangeZhongZu, Handlers::GongDeChangeZhongZu);
    Add(ResponseType::ZhuZaoMingGeStatus, Handlers::ZhuZaoMingGeStatus);
    Add(ResponseType::ZhuZaoMingGeUpdate, Handlers::ZhuZaoMingGeUpdate);
    Add(ResponseType::AutoZhuZaoStatus, Handlers::AutoZhuZaoStatus);
    Add(ResponseType::MingGeItem, Handlers::MingGeItemResponse);
    Add(ResponseType::RongLianMingHun, Handlers::RongLianMingHun);
    Add(ResponseType::MingHunChange, Handlers::MingHunChange);
    Add(ResponseType::ActiveMingGe, Handlers::ActiveMingGe);
    Add(ResponseType::RongLianMingGe, Handlers::RongLianMingGe);
    Add(ResponseType::ChongZhuMingGe, Handlers::ChongZhuMingGe);
    Add(ResponseType::CuiLianMingGeBuffItem, Handlers::CuiLianMingGeBuffItem);
}

// Finds the closure for the type and runs it with the player from the context.
void ServerMessageHandler::HandleMessageCore(std::int16_t type, ByteView bytes, const std::any& context)
{
    // The enum has `std::int16_t` as its fixed underlying type, so any received number converts
    // without narrowing. A number without an enumerator simply finds no entry.
    const auto entry = subHandlers.find(ResponseType{type});
    if (entry == subHandlers.end())
        return;
    // The block covers both decoding and the handler itself, so a standard exception from either
    // ends this message and is not passed on to the caller.
    try
    {
        // Given a pointer, `std::any_cast` returns null instead of throwing when the context is
        // empty or holds another type. That case and a null `shared_ptr` both reach the closure as
        // a null player.
        const auto* player = std::any_cast<std::shared_ptr<Data::Player>>(&context);
        // The raw pointer is enough for the call because the context shares ownership of the
        // player. That still holds when a login handler replaces `Global::Player` meanwhile.
        entry->second(player ? player->get() : nullptr, bytes);
    }
    catch (const std::exception& error)
    {
        LogManager::Log(fmt::format("Message {} ({}) failed: {}", type, ToString(entry->first), error.what()));
    }
}

}
