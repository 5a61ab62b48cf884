#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The crafting way (QiDao) and its furnace (LuDing), over the blessed lands whose artifact spirits yield materials.
class QiDaoUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
    void ShowSweep() const;
    void UpgradeQiDaoButtonClick();
    void UpgradeLuDingButtonClick();
};

}
