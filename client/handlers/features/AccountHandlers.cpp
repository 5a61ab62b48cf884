/*
 * Applies the server's answers about the account: login, registration, passwords and renaming,
 * along with notices and rankings. `PlayerInfo` chooses the login path; an accepted login passes
 * through `AcceptLogin` for the version check and ends in `RestorePlayerInfo`, which replaces
 * `Global::Player`. Answers whose screen has its own texts are forwarded by `ReportOutcome`, while
 * the others show their text here.
 */
#include "client/Global.h"
#include "client/handlers/Changes.h"
#include "client/handlers/Handlers.h"
#include "client/handlers/Notices.h"
#include "client/network/NetworkManager.h"
#include "client/queues/AnalysisAdaptor.h"
#include "data/helper/Helper.h"
#include "data/json/Json.h"
#include "data/messages/Results.h"
#include "data/tables/Colors.h"
#include "host/Config.h"
#include "host/Game.h"
#include "host/services/LogManager.h"
#include "host/ui/UIManager.h"

#include <fmt/core.h>

#include <algorithm>

namespace Vantrel::Client::Handlers
{

using namespace Data;

namespace
{

/// Clears the loading flag that the request raised, however its answer's handler ends.
struct LoadingGuard
{
    // Destructors are `noexcept` by default and this one also runs while an exception unwinds, so
    // an exception escaping from here would end the program.
    ~LoadingGuard() { UIManager::HideLoadingUI(); }
};

void WarnLoginFailed()
{
    AddWarning("登录失败，请重新登录，如仍未解决请联系掌控者，传送门：" + Config::SupportContact);
}

// Decrypts the record, parses it as JSON and makes the result the current player. `Game::Login` is
// set at the end, so a record that fails to decrypt, parse or restore does not set it.
void RestorePlayerInfo(std::string_view packedRecord)
{
    try
    {
        Global::Player = std::make_shared<Player>(FromJson<Player>(Helper::DecryptString(packedRecord)));
        Global::Player->Restore();
        // A listed user switches server logging on; nothing in this function switches it off for a
        // user who is not listed.
        if (std::ranges::count(Config::LogUsers, Game::Username) > 0)
            Config::LogToServer = true;
        SendMessage(Messages::PLAYER_INFO);
        Game::Login = true;
    }
    catch (const std::exception&)
    {
        WarnLoginFailed();
        // The player has seen a general warning by now. Rethrowing hands the actual cause to the
        // dispatcher, which logs it.
        throw;
    }
}

// Completes a login that is subject to the version check. On a mismatch the packed record is not
// restored and the dialog's button quits the game.
void AcceptLogin(const std::string& version, std::string_view packedRecord)
{
    LogManager::DevLog("处理server返回登录验证信息", fmt::format("model.Version：{}-Game.UpdateVersion：{}", version,
                                                                 Game::UpdateVersion ? "True" : "False"));
    // Any difference counts, not just a higher number: with `Game::Version` at "1.2", both "1.1"
    // and "1.3" stop the login. The check is skipped when `Game::UpdateVersion` is false.
    if (Game::UpdateVersion && version != Game::Version)
    {
        UIManager::ShowNormalDialog(
            fmt::format("发现新版本{},请重启游戏更新", Helper::GetColoredText(version, Colors::Green)),
            DialogButtons::OK, Game::Quit);
        return;
    }
    AnalysisAdaptor::AddEvent(AnalysisType::Login);
    NetworkManager::StartReloginTimer();
    RestorePlayerInfo(packedRecord);
}

/// Passes the outcome on to the screen that asked, which has the texts for it.
void ReportOutcome(const CommonResponseModel& model, auto success, AnalysisType analysisType, std::string_view event)
{
    // `success` is `auto` because callers pass different result enums; it is cast to int for the
    // comparison. The analysis event is recorded on success alone, but the screen gets the message
    // for every outcome.
    const int outcome = Required(model.Id);
    if (outcome == static_cast<int>(success))
        AnalysisAdaptor::AddEvent(analysisType);
    SendMessage(event, outcome);
}

}

void PlayerInfo(const CommonResponseModel& model)
{
    const LoadingGuard loading;
    // `model.Id` is optional, and an empty optional equals no number. An answer without an Id
    // therefore falls through to `WarnLoginFailed`.
    const auto is = [&](LoginResult result) { return model.Id == static_cast<int>(result); };
    if (is(LoginResult::Barred))
        ShowNotice("道友已经被天道压制，无法再进行修炼，请联系掌控者，传送门：" + Config::SupportContact);
    else if (is(LoginResult::WrongCredentials))
        AddWarning("账号或密码错误");
    else if (is(LoginResult::Accepted))
        AcceptLogin(model.Name, model.Message);
    else if (is(LoginResult::AcceptedUnchecked))
        RestorePlayerInfo(model.Message);
    else
        WarnLoginFailed();
}

void Register(const CommonResponseModel& model)
{
    const LoadingGuard loading;
    // Cleared before the result is looked at, so even a successful registration leaves the player
    // signed out.
    Game::Login = false;
    switch (RegisterResult{Required(model.Id)})
    {
    case RegisterResult::Succeeded:
        SendMessage(Messages::REGISTER);
        AnalysisAdaptor::AddEvent(AnalysisType::Register);
        break;
    case RegisterResult::UserExists:
        AddWarning("账号已存在");
        break;
    case RegisterResult::PlayerNameExists:
        AddWarning("道号已存在");
        break;
    case RegisterResult::SensitiveName:
        AddWarning("道号包含敏感字符");
        break;
    // An unknown code shows nothing, but the guard still takes the loading screen away.
    default:
        break;
    }
}

void ResetPasswordStatus(const CommonResponseModel& model)
{
    ReportOutcome(model, ResetPasswordResult::Succeeded, AnalysisType::ResetPassword, Messages::RESETPASSWORD);
}

void ChangeUsernameStatus(const CommonResponseModel& model)
{
    ReportOutcome(model, ChangeDaoHaoResult::Successded, AnalysisType::ChangeDaoHao, Messages::CHANGEDAOHAO);
}

void LunHuiStatus(const CommonResponseModel& model)
{
    ReportOutcome(model, LunHuiResult::Successded, AnalysisType::LunHui, Messages::LUNHUI);
}

void SetPassword2(Player& player, const CommonResponseModel& model)
{
    const int outcome = Required(model.Id);
    // The count is set rather than increased, so receiving the same answer twice changes nothing
    // further.
    if (outcome == 1)
        player.SetPassword2Count = 1;
    SendMessage(Messages::SETPASSWORD2, outcome);
}

void ResetPasswordByPwd2(const CommonResponseModel& model)
{
    const LoadingGuard loading;
    switch (ResetPasswordResult{Required(model.Id)})
    {
    case ResetPasswordResult::Succeeded:
        SendMessage(Messages::RESETPASSWORDBYPWD2);
        break;
    case ResetPasswordResult::Failed:
    case ResetPasswordResult::Password2Incorrect:
        ShowNotice("重置失败，请联系管理员");
        break;
    case ResetPasswordResult::UserNoExists:
        ShowNotice("用户名不存在");
        break;
    default:
        break;
    }
}

// The server sends the new total, which replaces the old one. The shop items are restored before
// the message goes out, so its receivers find them updated.
void GongDeChangeName(Player& player, const CommonResponseModel& model)
{
    player.GongDeChangeNameCount = Required(model.ValueInt32);
    player.RestoreShopItems();
    SendMessage(Messages::SHOPUPDATED);
}

void GongDeChangeZhongZu(Player& player, const CommonResponseModel& model)
{
    player.GongDeChangeZhongZuCount = Required(model.ValueInt32);
    player.RestoreShopItems();
    SendMessage(Messages::SHOPUPDATED);
}

void ServerNotice(const CommonResponseModel& model)
{
    Global::ServerNotice = GetText(model);
}

void ShowServerMessage(const CommonResponseModel& model)
{
    AddWarning(GetText(model));
}

// The record is taken by value so that it can be moved into the message instead of copied.
void Ranking(RankingResponseModel model)
{
    SendRecord(Messages::RANKING, std::move(model));
}

}
