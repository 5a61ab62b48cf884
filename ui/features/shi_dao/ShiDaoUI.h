#pragma once

#include "data/messages/Responses.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The trials of dao (ShiDao): duels, challenges, the boost for an ad, the duel log and the way to the world boss.
class ShiDaoUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void BiShiClick();
    void TiaoZhanClick();
    void AdClick();
    void FuMoClick();
    void BattleCallback(const std::shared_ptr<const BattleResponseModel>& battle);
    void BuildLog();

    std::string shiDaoLog;
};

}
