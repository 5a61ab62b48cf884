/*
 * Holds the accounts in memory and, given a file, loads them from it on construction. `Add` and
 * `Remove` change only the list, and nothing reaches the file until `Save` is called. Passwords
 * are kept as libsodium hashes, never as text.
 */
#include "tools/devserver/game/Accounts.h"

#include "data/json/JsonMapping.h"
#include "engine/files/Files.h"
#include "engine/security/Sodium.h"
#include "host/services/Utility.h"

#include <fmt/core.h>

namespace Vantrel::DevServer
{

void Password::Set(std::string_view text)
{
    Engine::Sodium::Initialize();
    std::array<char, crypto_pwhash_STRBYTES> hash{};
    // The cheapest limits: tests log in hundreds of times, and these accounts guard nothing.
    if (crypto_pwhash_str(hash.data(), std::string(text).c_str(), text.size(), crypto_pwhash_OPSLIMIT_MIN,
                          crypto_pwhash_MEMLIMIT_MIN) != 0)
        throw Data::Error("The password cannot be hashed");
    // The result is a zero-terminated string that carries its salt and limits, so `Matches` needs
    // nothing else and hashes made with other limits still verify.
    Hash = hash.data();
}

bool Password::Matches(std::string_view text) const
{
    Engine::Sodium::Initialize();
    return crypto_pwhash_str_verify(Hash.c_str(), std::string(text).c_str(), text.size()) == 0;
}

Accounts::Accounts(std::filesystem::path file) : file(std::move(file))
{
    // A missing file means a start without accounts.
    if (!Engine::Files::Exists(this->file))
        return;
    try
    {
        accounts = Data::FromJson<decltype(accounts)>(Engine::Files::Read(this->file));
        // The check comes before `Restore`, which would otherwise be called through a null
        // pointer.
        for (const auto& account : accounts)
        {
            if (!account->Player)
                throw Data::Error("An account has no player");
            account->Player->Restore();
        }
    }
    catch (const Data::Error& error)
    {
        throw Data::Error(fmt::format("The accounts in {} cannot be used: {}", this->file.string(), error.what()));
    }
}

Account& Accounts::Add(std::string userName, std::string_view password, std::shared_ptr<Data::Player> player)
{
    const std::int64_t now = Utility::GetTimestamp();
    Account account{
        .UserName = std::move(userName), .Player = std::move(player), .PractisedUntil = now, .RenewedAt = now};
    // Hashing may throw, and the list is still untouched then.
    account.Password.Set(password);
    account.Player->Restore();
    // The list holds pointers, so the reference stays good when the list grows.
    return *accounts.emplace_back(std::make_shared<Account>(std::move(account)));
}

void Accounts::Remove(Account& account)
{
    // Ends the session that plays it.
    ++account.Logins;
    // Compares addresses, not names. The list may hold the last pointer, so a caller without one
    // of its own must not use `account` afterwards.
    std::erase_if(accounts, [&](const auto& listed) { return listed.get() == &account; });
}

std::shared_ptr<Account> Accounts::Find(std::string_view userName) const
{
    return Data::FindIf(accounts, [&](const Account& account) { return account.UserName == userName; });
}

void Accounts::Save() const
{
    // Without a file the accounts live in memory only, and saving does nothing.
    if (!file.empty())
        Engine::Files::Replace(file, Data::ToJson(accounts));
}

}
