#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The dao path (DaoHang), counted in years, and the completed great daos that it is comprehended from.
class DaoHangUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
};

}
