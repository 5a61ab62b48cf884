#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The techniques (DaoFa) that the player has, the search for more (XunDao) and the way to the holy words.
class DaoFaUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
    void ShengYanButtonClick() const;

    Ref<ProgressBarUI> progressBar;
    bool daoFaChanged = false;
};

}
