#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The dao heart (DaoXin): refining it, for free or through an ad, and the great daos that it learns and fuses.
class DaoXinUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
    void DestroyCore() override;

    void UpdateAdStatus();
    void AdClick();
    void AutoStatusClick();

    Ref<ProgressBarUI> progressBar;
};

}
