#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The vow power (YuanLi) and the custom title that it grants. No screen leads here.
class YuanLiUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void Customize() const;
};

}
