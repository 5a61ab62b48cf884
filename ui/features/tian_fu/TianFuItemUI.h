#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The talent "tianFuData", whose levels are counted in grades of eight.
class TianFuItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    /// The name with the grade (PinJie) of that level, in the grade's colour.
    std::string GetTianFuPinJie(int level) const;
    static std::string GetUpgradeCost(int level);

    Ref<const ZhongZuTianFuData> tianFuData;
};

}
