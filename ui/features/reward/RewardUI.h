#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The gifts of heaven (TianDao) that wait to be claimed.
class RewardUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
