#pragma once

#include "ui/widgets/LockableItemUI.h"
#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

/// The blessed land "xianYuanData": explored place by place, and swept for experience.
class XianYuanItemUI : public LockableItemUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ExploreClick() const;
    void SweepClick() const;
    void UpdateCountDown();
    int GetMaxSweeps() const;
    int GetSweepsLeft() const;
    std::int64_t GetSweepMilliseconds(int times) const;

    Ref<const XianYuanData> data;
    Ref<NumberSelectorUI> selector;
};

}
