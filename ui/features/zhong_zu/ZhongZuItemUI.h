#pragma once

#include "data/core/OrderedMap.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The race "zhongZu" with its "population", and the way into it. "zhongZuNames" names its enemies.
class ZhongZuItemUI : public BaseUI
{
public:
    using RaceNames = OrderedMap<int, std::string>;

private:
    void StartCore() override;
    void UpdateCore() override;

    static bool CanChooseRace();
    void SelectButtionClick();

    Ref<const ZhongZuData> zhongZu;
};

}
