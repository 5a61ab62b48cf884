#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

class NumberSelectorUI;

/// The technique "daoFaItem" in the order of battle: it can be moved, or switched on for a number of uses and off.
class ShengYanItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    const DaoFaItem& GetTechnique() const;
    void JihuoClick() const;
    void Move(bool moveUp) const;

    int daoFaId = 0;
    Ref<NumberSelectorUI> selector;
};

}
