#pragma once

#include "data/messages/Results.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The reincarnation "lunHuiData". One that succeeds ends on a new main screen.
class LunHuiItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    void LunHuiButtonClick();

    Ref<const LunHuiData> lunHuiData;
    /// Every row hears the answer, and only the one that asked takes it.
    bool awaitsAnswer = false;
    LunHuiResult lunHuiResult = LunHuiResult::None;
};

}
