#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The row of the stack of fortunes "item": what one can give, and the claim.
class JiYuanItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    Ref<const JiYuanItem> item;
};

}
