#pragma once

#include "ui/battle/BattleFighter.h"
#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// Plays a battle back, one action a second, and then shows its result. The player must watch it to its end, or for ten
/// seconds.
class BattleRecordUI : public BaseUI
{
public:
    /// `status` holds the yield of an attack on the world boss.
    static void Show(std::shared_ptr<const BattleResponseModel> battle,
                     std::shared_ptr<const WorldBossStatusResponseModel> status = {});

private:
    void StartCore() override;
    void Advance();
    void Tick();
    void ShowButtons() const;
    void ShowFighters(bool showsTheFallen) const;
    void Strike(const BattleRecord& record);
    void UpdateBattleLogs(const BattleRecord& record);
    void DisplayBattleResult();
    void NextButtonClick();
    void CloseButtonClick();
    bool CanLeave() const;

    Ref<const BattleResponseModel> battle;
    Ref<const WorldBossStatusResponseModel> status;
    BattleFighter left;
    BattleFighter right;
    /// Stays 0 when the fighters cannot be read, which leaves only the result to show.
    std::size_t actionCount = 0;
    /// The action that the next tick shows; the result follows the last one.
    std::size_t logPointer = 0;
    /// Until the next tick.
    float roundSecond = 1;
    float playingRemainingTime = 2;
    float playingTime = 0;
};

}
