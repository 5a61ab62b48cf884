#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The fate grid "mingGeItem" with its abilities. It can be activated, smelted (RongLian) into souls, recast (ChongZhu)
/// and raised by a grade (ShengJie).
class MingGeItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ChongZhuMingGe();
    void ShengJieMingGe();
    void Send(RequestType type) const;

    void FillContent();
    std::string DescribeCuiLianCost() const;

    Ref<const MingGeItem> mingGeItem;
    bool needUpdateContent = true;
};

}
