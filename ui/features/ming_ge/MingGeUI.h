#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The page of the fate grids (MingGe): those that are active, the souls that are held, and where to forge (ZhuZao).
class MingGeUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ChangeAutoStatus();
};

}
