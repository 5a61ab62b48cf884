#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The technique "daoFaItem", with one button that raises its level or, at the end of a stage, breaks through.
class DaoFaItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    int daoFaId = 0;
};

}
