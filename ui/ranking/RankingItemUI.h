#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The row of a "record" in the list "rankType".
class RankingItemUI : public BaseUI
{
    void StartCore() override;
};

}
