#pragma once

#include "ui/practice/FeatureKind.h"
#include "ui/widgets/GanWuUI.h"

namespace Vantrel::Client::UI
{

class TabToggleUI;

/// The screen of one practice feature: a tab for each location reached, that location's steps and bonus, and insight
/// (GanWu), which spends insight points.
class FeatureUI : public GanWuUI
{
public:
    explicit FeatureUI(const FeatureKind& kind) : kind(kind) {}

    std::string GetTypeName() const override { return FeatureKind::GetFullName(kind.Screen); }

private:
    struct LocationTab
    {
        int LocationId;
        Ref<TabToggleUI> Tab;
    };

    void StartCore() override;
    void UpdateCore() override;

    void WireLink(const std::string& button, const FeatureLink& link);
    void AddTabs();
    void WireHideSwitch();
    void StoreHideSwitch() const;
    /// Hides or shows the tabs of finished locations, sees to it that a visible one is on, and lists its steps.
    void ApplyHideSwitch();
    void SelectLocation(int id);
    bool IsFinished(const BuffFeatureData& step) const;

    const FeatureKind& kind;
    /// 0 until a tab is on.
    int locationId = 0;
    std::vector<LocationTab> allLocations;
    Toggle hideFullToggle;
};

}
