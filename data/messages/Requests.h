/*
 * Defines the bodies of the requests to the server. A record names itself as the argument of its
 * Model base, which turns its MessageType, Types and Fields into the byte conversions. Callers
 * fill a record through its constructor; the default one leaves it empty, ready for FromBytes.
 * Most records fix their type as a constant, while the common one carries it as data and so serves
 * many requests.
 */
#pragma once

#include "data/messages/DataModel.h"
#include "data/messages/Encoding.h"
#include "data/messages/RequestType.h"

#include <optional>
#include <string>
#include <utility>

namespace Vantrel::Data
{

/// Every request without a record of its own.
struct CommonRequestModel final : Model<CommonRequestModel>
{
    enum class Types : Tag
    {
        Id = 1,
        Count,
        Quality,
        Name,
    };

    // Held per object, since one record serves many types; the default is value 0, so set it
    // before sending.
    RequestType MessageType{};
    std::optional<int> Id;
    std::optional<int> Count;
    std::optional<int> Quality;
    std::string Name;

    CommonRequestModel() = default;
    // Only the numbers given are sent: a type and id 5 yield the Id field alone, while an id of 0
    // counts as given and still goes out. Name has no parameter and is set afterwards.
    explicit CommonRequestModel(RequestType type, std::optional<int> id = {}, std::optional<int> count = {},
                                std::optional<int> quality = {})
        : MessageType(type), Id(id), Count(count), Quality(quality)
    {}

    static void Fields(auto& self, auto&& field)
    {
        field(Types::Id, self.Id);
        field(Types::Count, self.Count);
        field(Types::Quality, self.Quality);
        field(Types::Name, self.Name, Encoding::UnlessEmpty{});
    }
};

struct AuthenticateRequestModel final : Model<AuthenticateRequestModel>
{
    static constexpr auto MessageType = RequestType::Authenticate;

    enum class Types : Tag
    {
        UserName = 1,
        Password,
        Platform,
    };

    std::string UserName;
    std::string Password;
    std::string Platform;

    AuthenticateRequestModel() = default;
    // All three are strings, so the compiler does not notice swapped arguments.
    AuthenticateRequestModel(std::string userName, std::string password, std::string platform)
        : UserName(std::move(userName)), Password(std::move(password)), Platform(std::move(platform))
    {}

    static void Fields(auto& self, auto&& field)
    {
        // Empty strings are sent too, as a count of 0, because none of these fields is marked
        // UnlessEmpty.
        field(Types::UserName, self.UserName);
        field(Types::Password, self.Password);
        field(Types::Platform, self.Platform);
    }
};

struct RegisterRequestModel final : Model<RegisterRequestModel>
{
    static constexpr auto MessageType = RequestType::Register;

    enum class Types : Tag
    {
        UserName = 1,
        Password,
        Name,
        Gender,
    };

    std::string UserName;
    std::string Password;
    /// The character's name.
    std::string Name;
    // Sent even when it is 0, because a plain int has no state for none.
    int Gender = 0;

    RegisterRequestModel() = default;
    RegisterRequestModel(std::string userName, std::string password, std::string name, int gender)
        : UserName(std::move(userName)), Password(std::move(password)), Name(std::move(name)), Gender(gender)
    {}

    static void Fields(auto& self, auto&& field)
    {
        field(Types::UserName, self.UserName);
        field(Types::Password, self.Password);
        field(Types::Name, self.Name);
        field(Types::Gender, self.Gender);
    }
};

// Carries the old password along with the new one. The body names no account, unlike that of
// ResetPasswordByPwd2RequestModel.
struct ResetPasswordRequestModel final : Model<ResetPasswordRequestModel>
{
    static constexpr auto MessageType = RequestType::ResetPassword;

    enum class Types : Tag
    {
        OldPassword = 1,
        NewPassword,
    };

    std::string OldPassword;
    std::string NewPassword;

    ResetPasswordRequestModel() = default;
    ResetPasswordRequestModel(std::string oldPassword, std::string newPassword)
        : OldPassword(std::move(oldPassword)), NewPassword(std::move(newPassword))
    {}

    static void Fields(auto& self, auto&& field)
    {
        field(Types::OldPassword, self.OldPassword);
        field(Types::NewPassword, self.NewPassword);
    }
};

/// Sets the second password, with which a forgotten password can be reset.
struct SetPassword2RequestModel final : Model<SetPassword2RequestModel>
{
    static constexpr auto MessageType = RequestType::SetPassword2;

    enum class Types : Tag
    {
        Password = 1,
    };

    std::string Password;

    SetPassword2RequestModel() = default;
    // Explicit, so that a bare string does not turn into a request unasked.
    explicit SetPassword2RequestModel(std::string password) : Password(std::move(password)) {}

    static void Fields(auto& self, auto&& field) { field(Types::Password, self.Password); }
};

// Carries the user name and the second password; neither the old password nor a new one is part of
// the body.
struct ResetPasswordByPwd2RequestModel final : Model<ResetPasswordByPwd2RequestModel>
{
    static constexpr auto MessageType = RequestType::ResetPasswordByPwd2;

    enum class Types : Tag
    {
        UserName = 1,
        Password,
    };

    std::string UserName;
    /// The second password.
    std::string Password;

    ResetPasswordByPwd2RequestModel() = default;
    ResetPasswordByPwd2RequestModel(std::string userName, std::string password)
        : UserName(std::move(userName)), Password(std::move(password))
    {}

    static void Fields(auto& self, auto&& field)
    {
        field(Types::UserName, self.UserName);
        field(Types::Password, self.Password);
    }
};

}
