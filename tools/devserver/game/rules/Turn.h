#pragma once

#include "data/helper/Helper.h"
#include "data/json/Json.h"
#include "data/messages/Requests.h"
#include "data/messages/Responses.h"
#include "data/messages/Results.h"
#include "data/rules/DataValidation.h"
#include "data/tables/GameData.h"
#include "tools/devserver/game/Session.h"

#include <stdexcept>

namespace Vantrel::DevServer
{

using namespace Data;

inline const GameData& Tables = GameData::Instance;

/// Ends a rule that the player may not use now. `what()` is the reason that the player is shown.
struct Refusal : std::runtime_error
{
    using runtime_error::runtime_error;
};

/// Throws a `Refusal` unless the action is allowed.
void Require(bool isAllowed, const std::string& reason);
void Require(const ValidationResult& result);

/// The fields of a `CommonResponseModel`.
struct Reply
{
    std::optional<int> Id;
    std::optional<int> Count;
    std::optional<int> ValueInt32;
    std::optional<std::int64_t> ValueInt64;
    std::string Name;
    std::string Message;
};

MessageBody Encode(ResponseType type, const Reply& reply);

template <typename Record>
Record Decode(std::span<const std::uint8_t> body)
{
    Record record;
    record.FromBytes(body);
    return record;
}

/// One request or tick of a player who is logged in: what a rule reads, and how it answers. A rule checks first, and
/// then follows each change of the player with the message that makes the same change in the client.
class Turn
{
public:
    Turn(DevServer::World& world, DevServer::Account& account, std::span<const std::uint8_t> request,
         std::vector<MessageBody>& answers);

    DevServer::World& World;
    DevServer::Account& Account;
    DevServer::Random& Random;
    const std::int64_t Now;

    template <typename Record = CommonRequestModel>
    Record Request() const
    {
        return Decode<Record>(request);
    }

    // The fields of a common request; an absent number throws.
    int Id() const { return Required(Request().Id); }
    int Count() const { return Required(Request().Count); }
    int Quality() const { return Required(Request().Quality); }
    std::string Name() const { return Request().Name; }

    void Send(const DataModel& answer) { answers.push_back(answer.ToBytes()); }
    void Send(ResponseType type, const Reply& reply) { answers.push_back(Encode(type, reply)); }

    /// Has the client replace its player, for a change that no other message carries. Open screens keep the old one.
    void SendPlayer();

    /// Changes a resource and tells the client. Experience counts in minutes of practice. `id` is the count of the day
    /// that a dao-heart or immortal-fate draw carries.
    void Grant(ResourceType type, std::int64_t amount, std::optional<int> id = {});
    /// The rule has checked that the player can afford it.
    void Pay(ResourceType type, std::int64_t amount) { Grant(type, Subtract(0, amount)); }

    /// `reason` opens the client's popup. A change of zero, which the client takes for meditation, goes out as well.
    void ChangeExp(const Number& delta, const std::string& reason);
    void PayExp(const Number& cost, const std::string& reason);

    /// A test account is always lucky, so that a test knows what it will see.
    bool IsLucky(int percent);

private:
    Player& player;
    std::span<const std::uint8_t> request;
    std::vector<MessageBody>& answers;
};

/// The experience of that many minutes of practice.
Number GetPracticeExp(const Player& player, double minutes);

/// The player as a login answer carries it.
std::string PackPlayer(Player& player, std::int64_t now);

}
