#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The title "chenghao", one of the pairs of `ChengHao::ChengHaos`, with the button that wears it.
class ChengHaoItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    int id = 0;
    int locationOrUpgrades = 0;
};

}
