#pragma once

// The outcomes that the answers about the account carry in their `Id`.

namespace Vantrel::Data
{

enum class LoginResult
{
    Barred = -1,
    WrongCredentials,
    Accepted,
    /// Accepted without the version check, the relogin timer and analytics.
    AcceptedUnchecked,
};

enum class RegisterResult
{
    Succeeded = 1,
    UserExists,
    Failed,
    PlayerNameExists,
    SensitiveName,
};

enum class ResetPasswordResult
{
    None,
    Failed,
    Succeeded,
    UserNoExists,
    DuplicatePassword,
    Password2Incorrect,
};

/// A change of the character's name (DaoHao).
enum class ChangeDaoHaoResult
{
    None,
    Failed,
    Successded,
    PlayerNameExists,
    SensitiveName,
};

/// A reincarnation.
enum class LunHuiResult
{
    None,
    Failed,
    Successded,
};

}
