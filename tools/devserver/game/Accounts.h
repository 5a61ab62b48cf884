#pragma once

#include "data/player/Player.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace Vantrel::DevServer
{

/// A password as the server keeps it: salted and hashed. One that was never set matches nothing.
struct Password
{
    std::string Hash;

    void Set(std::string_view text);
    bool Matches(std::string_view text) const;

    static void Fields(auto& self, auto&& field) { field("Hash", self.Hash); }
};

/// A character, and what only the server knows of it. Whatever no message carries is kept here and not in the player,
/// so that the client's player never differs from the server's.
struct Account
{
    std::string UserName;
    DevServer::Password Password;
    DevServer::Password Password2;
    std::shared_ptr<Data::Player> Player;
    /// The time up to which practice has been turned into experience.
    std::int64_t PractisedUntil = 0;
    /// When the daily chances were last renewed.
    std::int64_t RenewedAt = 0;
    /// Whether the character is its race's chief, and when it last challenged the chief.
    bool IsZuZhang = false;
    std::int64_t ZuZhangChallengedAt = 0;

    /// Counts the logins of this run. Only the session of the latest plays.
    int Logins = 0;

    static void Fields(auto& self, auto&& field)
    {
        field("UserName", self.UserName);
        field("Password", self.Password);
        field("Password2", self.Password2);
        field("Player", self.Player);
        field("PractisedUntil", self.PractisedUntil);
        field("RenewedAt", self.RenewedAt);
        field("IsZuZhang", self.IsZuZhang);
        field("ZuZhangChallengedAt", self.ZuZhangChallengedAt);
    }
};

/// All accounts, and the JSON file in which they outlive the server.
class Accounts
{
public:
    /// Reads the file if it exists, and throws if it holds no accounts. An empty path keeps the accounts in memory.
    explicit Accounts(std::filesystem::path file);

    /// The account takes the player over. The caller has seen to it that both names are free.
    Account& Add(std::string userName, std::string_view password, std::shared_ptr<Data::Player> player);
    void Remove(Account& account);

    /// Null when there is none.
    std::shared_ptr<Account> Find(std::string_view userName) const;
    const std::vector<std::shared_ptr<Account>>& GetAll() const { return accounts; }

    /// Replaces the file as a whole, or not at all.
    void Save() const;

private:
    std::filesystem::path file;
    std::vector<std::shared_ptr<Account>> accounts;
};

}
