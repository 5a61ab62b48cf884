#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The affinities (XiangXing) with the five elements, and the points to raise them with.
class XiangXingUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
