#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The equipment slot "zhuangBeiItem", which is raised with artifact spirit and strengthened with stones.
class ZhuangBeiItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    int slotId = 0;
};

}
