#pragma once

#include "ui/widgets/LockableItemUI.h"

namespace Vantrel::Client::UI
{

/// The great dao "daoXinData": learned (WuDao) way by way and, once it is full, fused (RongHe) into fruits.
class DaoXinItemUI : public LockableItemUI
{
    void StartCore() override;
    void UpdateCore() override;

    void WuDaoClick() const;
    void AutoRongHeTianDaoClick();
    void RongHeStatus();
    int GetFusionCount() const;

    Ref<const DaoXinData> data;
};

}
