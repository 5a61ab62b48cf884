#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The dao arts (DaoShu), learned or not, under the experience and insight points that pay for them.
class DaoShuUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
};

}
