#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The dao art "daoShuData": its level, its effect now and at the next level, and what that level costs.
class DaoShuItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    std::string GetUpgradeCost(std::int64_t nextLevel) const;

    Ref<const DaoShuData> art;
};

}
