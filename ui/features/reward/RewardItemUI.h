#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The "gift" and the button that claims it.
class RewardItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    Ref<const TianDaoGift> gift;
};

}
