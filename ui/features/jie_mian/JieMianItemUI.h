#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The plane "locationId" and its "population".
class JieMianItemUI : public BaseUI
{
    void StartCore() override;
};

}
