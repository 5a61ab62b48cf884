#pragma once

#include "host/ui/StaticProgressBarUI.h"

namespace Vantrel
{

/// Shows how far start-up has come, and gives way to the login screen once every template has loaded.
class SplashScreenUI : public Engine::Component
{
public:
    void OnStarted() override;
    void OnFrame() override;

private:
    void ShowLogin();

    StaticProgressBarUI* progressBar = nullptr;
    Engine::Text loadingText;
    Engine::Text versionText;
};

}
