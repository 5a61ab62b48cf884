#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The element "xiangXingData": its bonuses now and at the next level, and what that level costs.
class XiangXingItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    static std::string GetUpgradeCost(int level);

    Ref<const XiangXingData> xiangXingData;
    int totalLevel = 0;
};

}
