#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The ability "buffItem" of the fate grid "mingGeItem", which tempering (CuiLian) raises.
class MingGeBuffItemUI : public BaseUI
{
public:
    /// Such as "修为速度+1.5%" or "道心+13".
    static std::string BuildDescription(const MingGeBuffItem& ability);

private:
    void StartCore() override;
    void UpdateCore() override;

    Ref<const MingGeBuffItem> buffItem;
};

}
