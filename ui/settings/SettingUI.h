#pragma once

#include "data/messages/Results.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The zoom, the two passwords, the character's name (DaoHao), logging out and deleting the account.
class SettingUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ChangeZoom(int step);
    void ChangePassword() const;
    void SetPassword2() const;
    void ChangeName();
    void ConfirmDeletion();

    void PasswordAnswered(ResetPasswordResult result);
    void NameAnswered(ChangeDaoHaoResult result);

    /// The names that wait for an answer, oldest first: an answer does not repeat its name.
    std::vector<std::string> sentNames;
};

}
