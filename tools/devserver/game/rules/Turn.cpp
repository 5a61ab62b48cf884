/*
 * Carries out what the rules have in common: refusing an action, changing a resource and writing
 * the answers. A failed Require throws, which ends the rule, so it has to come before the first
 * change. Grant and ChangeExp change the player held by the account and append a message with the
 * new total to the answers.
 */
#include "tools/devserver/game/rules/Turn.h"

#include "host/services/Utility.h"

namespace Vantrel::DevServer
{

void Require(bool isAllowed, const std::string& reason)
{
    if (!isAllowed)
        throw Refusal(reason);
}

void Require(const ValidationResult& result)
{
    Require(result.IsValidated, result.Message);
}

MessageBody Encode(ResponseType type, const Reply& reply)
{
    CommonResponseModel model(type);
    model.Id = reply.Id;
    model.Count = reply.Count;
    model.ValueInt32 = reply.ValueInt32;
    model.ValueInt64 = reply.ValueInt64;
    model.Name = reply.Name;
    model.Message = reply.Message;
    return model.ToBytes();
}

// Now is read once, so all that happens in a turn bears the same time. The account must have a
// player, and the request bytes must outlive the turn, which keeps only a view of them.
Turn::Turn(DevServer::World& world, DevServer::Account& account, std::span<const std::uint8_t> request,
           std::vector<MessageBody>& answers)
    : World(world), Account(account), Random(world.Random), Now(Utility::GetTimestamp()), player(*account.Player),
      request(request), answers(answers)
{}

void Turn::SendPlayer()
{
    Send(ResponseType::PlayerInfo,
         {.Id = static_cast<int>(LoginResult::AcceptedUnchecked), .Message = PackPlayer(player, Now)});
}

void Turn::Grant(ResourceType type, std::int64_t amount, std::optional<int> id)
{
    // A draw's id still has to go out when the amount is 0.
    if (amount == 0 && !id)
        return;
    const auto change = [&]<typename T>(ResponseType message, T& held) {
        // The sum is held to the range of the field, and the message carries the new total, not
        // the difference: 90 held and 30 paid sends 60.
        held = Saturate<T>(Add(held, amount));
        if constexpr (std::same_as<T, int>)
            Send(message, {.Id = id, .ValueInt32 = held});
        else
            Send(message, {.Id = id, .ValueInt64 = held});
    };
    switch (type)
    {
    case ResourceType::Exp:
        return ChangeExp(GetPracticeExp(player, static_cast<double>(amount)), "感悟");
    case ResourceType::DaoXin:
        return change(ResponseType::DaoXin, player.DaoXin.TotalRequestedCount);
    case ResourceType::XianYuan:
        return change(ResponseType::XianYuan, player.XianYuan.TotalCount);
    case ResourceType::DaoHang:
        return change(ResponseType::DaoHangValue, player.DaoHang.Count);
    case ResourceType::DunWuDian:
        return change(ResponseType::DunWuDian, player.DunWuDian);
    case ResourceType::DaoYin:
        return change(ResponseType::DaoYin, player.DaoYin.TotalDaoYin);
    case ResourceType::QianNeng:
        return change(ResponseType::QianNeng, player.DaoYin.TotalQianNeng);
    case ResourceType::QiLing:
        return change(ResponseType::QiLing, player.Materials.QiLing);
    case ResourceType::QiangHuaShi:
        return change(ResponseType::QiangHuaShi, player.Materials.QiangHuaShi);
    case ResourceType::GongDe:
        return change(ResponseType::GongDe, player.GongDe);
    default:
        throw Error("No message carries " + ToString(type));
    }
}

void Turn::ChangeExp(const Number& delta, const std::string& reason)
{
    ExpResponseModel message;
    message.Current = player.Exp.CurrentExp + delta;
    message.Delta = delta;
    message.Reason = reason;
    // Has to stay directly before the decoding, which reads the last answer back.
    Send(message);
    // A number loses decimals on the way; keep what the client gets.
    player.Exp.CurrentExp = Decode<ExpResponseModel>(answers.back()).Current;
    player.Age = static_cast<double>(Subtract(Now, player.CreatedTimestamp));
}

void Turn::PayExp(const Number& cost, const std::string& reason)
{
    // A cost of zero must not reach ChangeExp, which would send it out as meditation.
    if (cost > Number::Zero)
        ChangeExp(cost.Clone().Minus(), reason);
}

bool Turn::IsLucky(int percent)
{
    // A percent of 30 wins on 1 to 30. A test account draws no number, so the dice stay where they
    // were.
    return player.IsTestGroup || Random.Between(1, 100) <= percent;
}

Number GetPracticeExp(const Player& player, double minutes)
{
    // Speed counts per ExpInterval milliseconds: at 5000, a minute holds 12 intervals, so a speed
    // of 10 gives 120.
    return player.Exp.Speed * minutes * 60000 / Tables.CommonConfig.ExpInterval;
}

// Changes the player as well as packing it: the offline time, the age and the results of both
// calls have to be in place before the player is turned into text.
std::string PackPlayer(Player& player, std::int64_t now)
{
    player.OfflineTimestamp = now;
    player.Age = static_cast<double>(Subtract(now, player.CreatedTimestamp));
    player.PresetProperties();
    player.Restore();
    return Helper::EncryptString(ToJson(player));
}

}
