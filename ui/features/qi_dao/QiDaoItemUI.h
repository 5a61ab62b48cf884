#pragma once

#include "ui/framework/BaseUI.h"

namespace Vantrel::Client::UI
{

/// The ten artifact spirits (QiLing) of the blessed land "xianYuanItem": the next one to challenge, and the sweep
/// (SaoDang) of those that are beaten.
class QiDaoItemUI : public BaseUI
{
    void StartCore() override;
    void UpdateCore() override;

    std::string GetBossInfo(const LocationData& location, int number) const;
    bool IsSwept() const;
    void UpdateTime();

    Ref<const XianYuanData> xianYuanData;
};

}
