/*
 * Sends the login, register and reset forms to the server and reacts to the answers. Each form is
 * read on its button's click and goes out through ConnectAndSend, so the answer comes later as a
 * message. A redraw then either opens the main screen, once Game::Login is set, or carries the
 * registered name and password over to the login form.
 */
#include "ui/login/LoginUI.h"

#include "client/network/NetworkManager.h"
#include "data/messages/Requests.h"
#include "data/rules/DataValidation.h"
#include "engine/time/Pool.h"
#include "host/Config.h"
#include "host/Game.h"
#include "ui/framework/UIManagerAdaptor.h"
#include "ui/main/MainUI.h"

namespace Vantrel::Client::UI
{

namespace
{

constexpr char LoginUserName[] = "LoginPanel/PanelUserName/InputFieldUserName";
constexpr char LoginPassword[] = "LoginPanel/PanelPassowrd/InputFieldPassword";
constexpr char NewUserName[] = "RegisterPanel/PanelUserName/InputFieldUserName";
constexpr char NewPassword[] = "RegisterPanel/PanelPassowrd/InputFieldPassword";

// Connecting and sending share one job, so the request cannot overtake the socket. The request is
// moved into the job because this call's own copy is gone by the time the job runs.
void ConnectAndSend(auto request)
{
    NetworkManager::AwaitAnswer();
    Engine::Pool::Run([request = std::move(request)] {
        NetworkManager::InitializeSocket();
        NetworkManager::Send(request);
    });
}

}

void LoginUI::StartCore()
{
    FillLogin(Game::Username, Game::Password);
    OnClick("ButtonLogin", [this] { LogIn(); });
    OnClick("ButtonRegister", [this] { Register(); });
    OnClick("ButtonReset", [this] { ResetPassword(); });
    RedrawOn(Messages::PLAYER_INFO, Messages::REGISTER);
    On(Messages::RESETPASSWORDBYPWD2,
       [this] { Inform("密码已重置为" + Config::ResetPassword, [this] { NeedUpdate = true; }); });
    // Without this a redraw would replace the stored name and password, filled in above, with
    // whatever the register fields hold.
    NeedUpdate = false;
}

void LoginUI::UpdateCore()
{
    if (Game::Login)
    {
        Close();
        UIManagerAdaptor::ShowUI<MainUI>();
        return;
    }
    Require<Toggle>("ButtonTabLogin").SetOn(true);
    FillLogin(Trim(GetInput(NewUserName)), GetInput(NewPassword));
}

void LoginUI::LogIn() const
{
    const std::string userName = GetInput(LoginUserName);
    const std::string password = GetInput(LoginPassword);
    Game::SaveUser(userName, password);
    ConnectAndSend(AuthenticateRequestModel(userName, password, Config::Platform));
}

void LoginUI::Register() const
{
    const std::string userName = Trim(GetInput(NewUserName));
    const std::string password = GetInput(NewPassword);
    const std::string name = Trim(GetInput("InputFieldPlayerName"));
    // Compared here because the validation below is given only one of the two passwords.
    if (password != GetInput("InputFieldPassword2"))
        return Warn("两次密码输入不一致，请确认密码");
    if (!Check(DataValidation::ValidateUserAndName(userName, password, name)))
        return;
    // Set before the request is queued, so that the new player is in place whenever the answer
    // arrives.
    Global::Player = std::make_shared<Player>(userName, GetGender());
    ConnectAndSend(RegisterRequestModel(userName, password, name, GetGender()));
}

void LoginUI::ResetPassword() const
{
    const std::string userName = GetInput("ResetPwdPanel/PanelUserName/InputFieldUserName");
    const std::string password2 = GetInput("ResetPwdPanel/PanelPassowrd/InputFieldPassword");
    if (IsBlank(userName) || IsBlank(password2))
        return Warn("请输入信息");
    ConnectAndSend(ResetPasswordByPwd2RequestModel(userName, password2));
}

// Gives 2 for unknown, 1 for male and 0 otherwise, which includes the case that neither of the two
// toggles is on.
int LoginUI::GetGender() const
{
    if (Require<Toggle>("ToggleUnknown").IsOn())
        return 2;
    return Require<Toggle>("ToggleMale").IsOn() ? 1 : 0;
}

void LoginUI::FillLogin(std::string_view userName, std::string_view password) const
{
    SetInput(LoginUserName, userName);
    SetInput(LoginPassword, password);
}

}
