#pragma once

#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

/// Roams (ChuangDang) the fully explored land "xianYuanItem" for potential.
class DaoYinItemUI : public BaseUI
{
public:
    /// How long the runs of a task take the player.
    static std::int64_t GetRunMilliseconds(int landId, int times);

private:
    void StartCore() override;
    void UpdateCore() override;

    void UpdateCountDown();

    int id = 0;
    Ref<NumberSelectorUI> selector;
};

}
