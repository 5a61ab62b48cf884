#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Data
{
struct BattleResponseModel;
}

namespace Vantrel::Client::UI
{

/// The trials of dao (ShiDao): duels, challenges, the boost for an ad, the duel log and the way to the world boss.
class ShiDaoUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;
    void Duel();
    void Challenge();
    void Boost();
    void OpenWorldBoss();
    void BattleFought(const std::shared_ptr<const BattleResponseModel>& battle);
    void BuildLog();

    std::string shiDaoLog;
};

}
