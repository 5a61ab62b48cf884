#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The forge of one location, "item": what it requires, how often it has been used, and its countdown.
class MingGeMainItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    void ZhuZaoMingGe() const;
    void AutoZhuZao();
    /// Starts or stops the countdown, as the forge's task stands.
    void MingGeStatus();

    std::string GenerateRequirements() const;
    /// How many forges the player's dao heart allows here in a day.
    int GetAllowance() const;

    int locationId = 0;
    Ref<const DaoXinData> daoXinData;
};

}
