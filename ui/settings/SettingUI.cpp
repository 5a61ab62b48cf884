/*
 * Handles the zoom, the passwords, renaming, logging out and deleting the account. The zoom is
 * applied locally at once, while passwords and names are checked here, sent, and settled when a
 * numeric result comes back. ChangeName and NameAnswered share a queue of sent names, which pairs
 * each result with its request. A successful password change leads to the same logout as the
 * button.
 */
#include "ui/settings/SettingUI.h"

#include "client/network/NetworkManager.h"
#include "data/messages/Requests.h"
#include "data/rules/DataValidation.h"
#include "host/Game.h"
#include "host/network/NetworkWrapper.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/login/LoginUI.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char PasswordsDiffer[] = "密码不一致";
constexpr char PasswordUnchanged[] = "新旧密码重复";

void StoreZoom(int percentage)
{
    Game::UpdatePlayerConfig(Global::Settings, Constant::UIZoom, std::to_string(percentage));
}

/// The free changes that reincarnations grant go before the bought ones.
void UseNameChange(Player& player)
{
    // With two reincarnations and one of them used, this change raises the used count to 2, and
    // the next one takes 1 from the bought count.
    if (player.LunHui.UsedLunHuiCount < std::ssize(player.LunHui.LunHuis))
        ++player.LunHui.UsedLunHuiCount;
    else
        player.GongDeChangeNameCount = Subtract(player.GongDeChangeNameCount, 1);
    player.RestoreShopItems();
}

void LogOut()
{
    UIManagerAdaptor::CloseAll();
    // The timer is stopped before the connection closes, so that a deliberate logout is not
    // followed by an automatic relogin.
    NetworkManager::StopReloginTimer();
    NetworkWrapper::Disconnect();
    Game::Login = false;
    UIManagerAdaptor::ShowUI<LoginUI>();
}

void DeleteAccount()
{
    NetworkManager::Send(CommonRequestModel(RequestType::DeleteAccount));
    // Quitting at once could lose the request, so this waits up to five seconds for it to go out.
    // The server's answer is not awaited.
    NetworkWrapper::WaitUntilSent(std::chrono::seconds(5));
    Game::Quit();
}

}

void SettingUI::StartCore()
{
    OnClick("ButtonMinus", [this] { ChangeZoom(-1); });
    OnClick("ButtonPlus", [this] { ChangeZoom(1); });
    OnClick("PanelChangePassword/ButtonUpdatePassword", [this] { ChangePassword(); });
    OnClick("PanelChangePassword2/ButtonUpdatePassword", [this] { SetPassword2(); });
    OnClick("ButtonUpdateUserName", [this] { ChangeName(); });
    OnClick("ButtonLogout", LogOut);
    OnClick("ButtonDelete", [this] { ConfirmDeletion(); });
    // The maximum zoom is stored only when there are no settings yet, so an earlier choice is not
    // overwritten.
    if (!Game::GetPlayerConfigItem(Global::Settings))
        StoreZoom(UIManagerAdaptor::MaxZoom);

    // The results arrive as plain integers and are converted to their enums. A value without a
    // case falls to the default branch and shows nothing.
    OnValue(Messages::RESETPASSWORD, [this](int result) { PasswordAnswered(ResetPasswordResult{result}); });
    OnValue(Messages::CHANGEDAOHAO, [this](int result) { NameAnswered(ChangeDaoHaoResult{result}); });
    OnValue(Messages::SETPASSWORD2, [](int result) { Warn(result == 1 ? "二级密码设置成功" : "二级密码设置失败"); });
    // What was sent before a relogin is never answered.
    On(Messages::PLAYER_INFO, [this] { sentNames.clear(); });
    // UpdateCore shows the number of name changes and the lock panel of the second password, so
    // both answers call for a redraw.
    RedrawOn(Messages::CHANGEDAOHAO, Messages::SETPASSWORD2);
}

void SettingUI::UpdateCore()
{
    FormatText("TextValue", UIManagerAdaptor::GetUIZoom());
    FormatText("PanelChangeUserName/PanelUserName/TextWhite", player->ChangeNameCount);
    // The name panel is covered when no change is left, the second password's panel once its count
    // is above zero.
    SetVisible("PanelChangeUserName/HideItem", player->ChangeNameCount <= 0);
    SetVisible("PanelChangePassword2/HideItem", player->SetPassword2Count > 0);
}

void SettingUI::ChangeZoom(int step)
{
    const int zoom = UIManagerAdaptor::GetUIZoom() + step;
    // At a limit, a further step returns before anything is stored or applied, so the saved zoom
    // and the applied zoom stay the same.
    if (zoom < UIManagerAdaptor::MinZoom || zoom > UIManagerAdaptor::MaxZoom)
        return;
    StoreZoom(zoom);
    UIManagerAdaptor::ChangeUIZoom(zoom);
    // The zoom changes without a message from the server, so the redraw has to be requested here.
    NeedUpdate = true;
}

// The checks form one chain that stops at the first failure, so at most one warning appears and a
// request goes out only when all of them pass. The old password is compared with the one kept in
// memory, without asking the server.
void SettingUI::ChangePassword() const
{
    const std::string oldPassword = GetInput("PanelChangePassword/PanelPassowrdOld/InputFieldPasswordOld");
    const std::string newPassword = GetInput("PanelChangePassword/PanelPassowrd/InputFieldPassword");
    if (oldPassword != Game::Password)
        Warn("旧密码错误");
    else if (oldPassword == newPassword)
        Warn(PasswordUnchanged);
    else if (newPassword != GetInput("PanelChangePassword/PanelPassowrd2/InputFieldPassword2"))
        Warn(PasswordsDiffer);
    else
        SendRequest(ResetPasswordRequestModel(oldPassword, newPassword));
}

void SettingUI::SetPassword2() const
{
    const std::string password = GetInput("PanelChangePassword2/PanelPassowrd/InputFieldPassword");
    // The two entries must match before the rules for the player are checked, and a mismatch sends
    // nothing.
    if (password != GetInput("PanelChangePassword2/PanelPassowrd2/InputFieldPassword2"))
        Warn(PasswordsDiffer);
    else if (Check(DataValidation::ValidateSetPassword2(*player, password)))
        SendRequest(SetPassword2RequestModel(password));
}

void SettingUI::ChangeName()
{
    const std::string name = GetInput("InputFieldUserName");
    if (!Check(DataValidation::ValidateUserName(name)))
        return;
    // A name is queued only after it has passed the check and is about to be sent. A name queued
    // without a request would shift every later pairing: after sending A and then B, the first
    // answer must find A at the front.
    sentNames.push_back(name);
    SendCommonRequest(RequestType::ChangeDaoHao, name);
}

void SettingUI::ConfirmDeletion()
{
    // The first confirmation only opens the second one, and the deletion is attached to the
    // second.
    Confirm("确认删除账号？删除后将无法恢复！",
            [this] { Confirm("再次确认删除账号？删除后将无法恢复！点击确定将执行删除操作", DeleteAccount); });
}

void SettingUI::PasswordAnswered(ResetPasswordResult result)
{
    switch (result)
    {
    case ResetPasswordResult::Succeeded:
        // LogOut is handed to the notice because the player has to sign in again with the new
        // password.
        return Inform("修改密码成功，请重新登录游戏", LogOut);
    case ResetPasswordResult::Failed:
        return Warn("修改密码失败");
    case ResetPasswordResult::UserNoExists:
        return Warn("用户不存在");
    case ResetPasswordResult::DuplicatePassword:
        return Warn(PasswordUnchanged);
    default:
        return;
    }
}

void SettingUI::NameAnswered(ChangeDaoHaoResult result)
{
    // The front name leaves the queue whatever the result is, because a failed request has used up
    // its answer too. If the queue is empty, the current name stands in, and a success then leaves
    // the name as it was.
    std::string name = player->Name;
    if (!sentNames.empty())
    {
        name = sentNames.front();
        sentNames.erase(sentNames.begin());
    }

    switch (result)
    {
    case ChangeDaoHaoResult::Successded:
        // The result carries only a number, so the new name and the used change are entered in the
        // local player here.
        player->Name = name;
        UseNameChange(*player);
        SetInput("InputFieldUserName", "");
        return Warn("道号更新成功");
    case ChangeDaoHaoResult::Failed:
        return Warn("道号更新失败");
    case ChangeDaoHaoResult::PlayerNameExists:
        return Warn("道号已存在");
    case ChangeDaoHaoResult::SensitiveName:
        return Warn("道号包含敏感字符");
    default:
        return;
    }
}

}
