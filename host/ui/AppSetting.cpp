/*
 * Pairs the type of each host screen with its packaged template path, which
 * `UIManager::ShowPackagedTemplate` looks up by `typeid`.
 */
#include "host/ui/AppSetting.h"

#include "host/ui/LoadingPanelUI.h"
#include "host/ui/NormalDialogUI.h"
#include "host/ui/SplashScreenUI.h"

namespace Vantrel
{

std::map<std::type_index, std::string> AppSetting::GetPackagedTemplates()
{
    return {
        {typeid(SplashScreenUI), "host/SplashScreen"},
        {typeid(LoadingPanelUI), "host/LoadingPanel"},
        {typeid(NormalDialogUI), "host/NormalDialog"},
    };
}

}
