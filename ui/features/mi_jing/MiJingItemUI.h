#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client
{

/// The layers beaten in the forbidden land "jinDi".
class MiJingItemUI : public UI::BaseUI
{
    void StartCore() override;
};

}
