#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The immortal fate (XianYuan): drawing it, the blessed lands (FuDi) that it opens, and the way to heaven's gifts.
class XianYuanUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ShowExploration();
    static void XianYuanClick();

    Ref<ProgressBarUI> progressBar;
    bool showFailedMessage = false;
};

}
