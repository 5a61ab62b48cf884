#pragma once

#include "tools/devserver/game/World.h"

#include <span>

namespace Vantrel::DevServer
{

/// A message without its frame: the type, then the fields.
using MessageBody = std::vector<std::uint8_t>;

/// One client's visit to the world, which must outlive it. A client that applies all the answers, in order, holds the
/// player that the server holds.
class Session
{
public:
    explicit Session(World& world) : world(world) {}

    /// The answers to one request, whatever its bytes. A refusal or a failure is answered with a message for the
    /// player. Before a login, and after another session's to the same account, only the login screen is answered.
    std::vector<MessageBody> Handle(std::span<const std::uint8_t> request);

    /// The experience that has come due since the last call, if any.
    std::vector<MessageBody> Tick();

private:
    bool IsLoggedIn() const { return account && account->Logins == login; }
    void Dispatch(std::span<const std::uint8_t> request, std::vector<MessageBody>& answers);
    void LogIn(std::span<const std::uint8_t> request, std::vector<MessageBody>& answers);

    World& world;
    std::shared_ptr<Account> account;
    int login = 0;
};

}
