#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Explains the combat attributes (ShuXing). All that it shows stands in its template.
class ShuXingUI : public ReturnableUI
{
    void StartCore() override {}
};

}
