#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Asking the dao (WenDao) for dao sounds (DaoYin), and the lands in which they are turned into potential (QianNeng).
class DaoYinUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
    void ShowTask() const;

    Ref<ProgressBarUI> progressBar;
};

}
