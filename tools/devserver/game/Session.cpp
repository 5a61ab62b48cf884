/*
 * Turns a client's request, or a tick of the clock, into the messages that answer it. Both pass
 * through `CollectAnswers`, which turns exceptions into a message for the player. `Dispatch` reads
 * the type and picks a login, an account request or a game rule, and rules run only while this
 * session holds the latest login of its account.
 */
#include "tools/devserver/game/Session.h"

#include "engine/core/Log.h"
#include "tools/devserver/game/features/Features.h"

#include <fmt/core.h>

namespace Vantrel::DevServer
{

namespace
{

/// What a step answered before it failed still goes out, for the player has changed by as much.
std::vector<MessageBody> CollectAnswers(const std::function<void(std::vector<MessageBody>&)>& step)
{
    // Lives outside the `try`, so that answers added before an exception survive it.
    std::vector<MessageBody> answers;
    try
    {
        step(answers);
    }
    catch (const Refusal& refusal)
    {
        answers.push_back(Encode(ResponseType::Message, {.Message = refusal.what()}));
    }
    catch (const std::exception& error)
    {
        Engine::Log::Write(Engine::Log::Kind::Warning, fmt::format("The game server failed: {}", error.what()));
        answers.push_back(Encode(ResponseType::Message, {.Message = "天道无法回应此请求"}));
    }
    return answers;
}

}

std::vector<MessageBody> Session::Handle(std::span<const std::uint8_t> request)
{
    return CollectAnswers([&](auto& answers) { Dispatch(request, answers); });
}

std::vector<MessageBody> Session::Tick()
{
    return CollectAnswers([&](auto& answers) {
        if (!IsLoggedIn())
            return;
        Turn turn(world, *account, {}, answers);
        Practise(turn, *account->Player);
    });
}

void Session::Dispatch(std::span<const std::uint8_t> request, std::vector<MessageBody>& answers)
{
    if (request.size() < sizeof(RequestType))
        return;
    // The type comes low byte first: the bytes 0x34 0x12 give 0x1234. The length check above makes
    // both reads valid.
    const auto type = static_cast<RequestType>(request[0] | request[1] << 8);
    if (type == RequestType::Authenticate)
        LogIn(request, answers);
    else if (type == RequestType::Register)
        answers.push_back(Register(world, Decode<RegisterRequestModel>(request)));
    else if (type == RequestType::ResetPasswordByPwd2)
        answers.push_back(ResetPasswordByPwd2(world, Decode<ResetPasswordByPwd2RequestModel>(request)));
    else if (const Rule rule = FindRule(type); rule && IsLoggedIn())
    {
        Turn turn(world, *account, request, answers);
        rule(turn, *account->Player);
        // Rules change stored fields only.
        account->Player->Restore();
    }
}

void Session::LogIn(std::span<const std::uint8_t> request, std::vector<MessageBody>& answers)
{
    // Comes before the check, so a failed attempt also ends the session's earlier login.
    account.reset();
    const auto credentials = Decode<AuthenticateRequestModel>(request);
    const auto found = world.Accounts.Find(credentials.UserName);
    if (!found || !found->Password.Matches(credentials.Password))
    {
        answers.push_back(Encode(ResponseType::PlayerInfo, {.Id = static_cast<int>(LoginResult::WrongCredentials)}));
        return;
    }
    account = found;
    // Raising the shared counter outdates older sessions: if it goes from 4 to 5, one that
    // remembers 4 no longer counts as logged in.
    login = ++account->Logins;
    Turn turn(world, *account, request, answers);
    Welcome(turn, *account->Player);
}

}
