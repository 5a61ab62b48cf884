#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The equipment (ZhuangBei): its highest rank, the two materials and a row for each slot.
class ZhuangBeiUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
