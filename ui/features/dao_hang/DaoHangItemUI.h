#pragma once

#include "ui/widgets/NumberSelectorUI.h"

namespace Vantrel::Client::UI
{

/// Comprehends (WuDao) "daoHangItem", whose rows are "daoXinData" and "daoHangData", with a chosen amount of dao heart.
class DaoHangItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ShowPreview(int turns, int count) const;
    void WuDao() const;
    void WuDaoStatusChanged();

    int id = 0;
    Ref<const DaoHangData> daoHangData;
    Ref<NumberSelectorUI> selector;
};

}
