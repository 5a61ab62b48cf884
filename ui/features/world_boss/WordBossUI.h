#pragma once

#include "data/messages/Responses.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The world boss of the player's location: who it is, who has slain it, the attack and the way to the fortunes.
class WordBossUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ZhanDouClick();
    void JiYuanClick();
    void BattleCallback(const std::shared_ptr<const BattleResponseModel>& battle);

    std::string bossInfo;
    std::string bossLog;
    /// The yield of the latest attack, which comes just before its battle.
    std::shared_ptr<const WorldBossStatusResponseModel> worldBossStatusResponse;
};

}
