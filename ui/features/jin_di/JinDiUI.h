#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The forbidden lands (JinDi) of one race at a time, and guarding (ShouHu) them for that race's esteem.
class JinDiUI : public ReturnableUI
{
    void StartCore() override;
    void UpdateCore() override;

    void FillContent();
    std::string GetZhongZuRelationship() const;
    std::string GetJinDiSummary() const;
    void ShouHuButtonClick() const;
    void ShouHuJinDiStatus();

    /// The race whose tab is on; 0 while none is.
    int currentZhongZuId = 0;
};

}
