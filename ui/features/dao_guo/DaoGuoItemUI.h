#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The fruit "daoGuo", to raise, activate, devour, dissolve into thoughts (HuaDao), give another dao source (SuDao) or
/// give other attributes (YuDao).
class DaoGuoItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    void WireButtons();
    /// Sends the request for this fruit once the player has agreed.
    void Ask(std::string question, RequestType type);
    DaoGuoItem& GetFruit() const;
    std::string GetDaoGuoBuffText() const;
    std::string GetUpgradeCostText() const;
    std::string GetCostMessage(bool isSuDao) const;

    int id = 0;
    /// Empty for a quality that the game data lacks.
    Ref<const DaoGuoData> daoGuoData;
};

}
