#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The first screen: logging in, registering, and resetting a forgotten password with the second password.
class LoginUI : public BaseUI
{
public:
    UIShowMode GetShowMode() const override { return UIShowMode::FullScreen; }

private:
    void StartCore() override;
    void UpdateCore() override;

    void LogIn() const;
    void Register() const;
    void ResetPassword() const;
    int GetGender() const;
    void FillLogin(std::string_view userName, std::string_view password) const;
};

}
