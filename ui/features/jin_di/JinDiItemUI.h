#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The forbidden land "jinDiData", which is locked below the reputation "requireShengWang" or the level "requireLevel".
class JinDiItemUI : public BaseUI
{
public:
    static constexpr int ShengWangPerLayer = 30;

    /// The player's reputation (ShengWang) with a race; 0 when there is none.
    static int GetShengWang(int raceId);
    static bool IsOpen(const JinDiData& land, int requiredShengWang, int requiredLevel);

private:
    void StartCore() override;
    void UpdateCore() override;

    /// The layers that are open in a land that the player has never entered.
    int GetExploredLevel() const;
    std::string GetNextLevelInfo(int level) const;
    void TianZhanButtonClick() const;

    Ref<const JinDiData> jinDiData;
    int requireShengWang = 0;
    int requireLevel = 0;
};

}
