/*
 * Runs the screen of one practice feature, with a tab for each location and a switch that hides
 * what is finished. Turning a tab on calls SelectLocation, which notes the location, rebuilds the
 * rows and asks for a redraw. UpdateCore then shows that location's bonus and the player's
 * experience. Changing the switch stores it for this feature and goes through the tabs and rows
 * again.
 */
#include "ui/practice/FeatureUI.h"

#include "host/Game.h"
#include "ui/practice/FeatureItemUI.h"
#include "ui/widgets/TabToggleUI.h"

namespace Vantrel::Client::UI
{

namespace
{

bool IsIn(int locationId, const BuffFeatureData& step)
{
    return Helper::GetLocationId(step.RequiredLevel) == locationId;
}

}

void FeatureUI::StartCore()
{
    WireLink("ButtonFunction1", kind.Links[0]);
    WireLink("ButtonFunction2", kind.Links[1]);
    SetText("Header/TextName", Constant::GetFeatureName(kind.Type));
    SetText("PanelBuff/TextName", Constant::GetFeatureName(kind.Type));
    SetText("PanelItemTitle/TextName", Constant::GetFeatureSubName(kind.Type));
    SetText("PanelItemTitle/TextCount", Constant::GetFeatureSubLevel(kind.Type));

    GanWuUI::StartCore();
    RedrawOn(Messages::GetMessageType(kind.Type));

    // The order matters: ApplyHideSwitch goes through the tabs made by AddTabs and reads the
    // toggle fetched by WireHideSwitch.
    AddTabs();
    WireHideSwitch();
    ApplyHideSwitch();
}

void FeatureUI::UpdateCore()
{
    GanWuUI::UpdateCore();
    const auto& buffs = Helper::GetBaseFeature(*player, kind.Type).LocationsBuffString;
    SetText("PanelBuff/TextBuff", buffs.contains(locationId) ? buffs.at(locationId) : Constant::NoBuffDescription);
    SetText("PanelExp/TextExp", Global::GetExpDisplayString(player->Exp.CurrentExp, Colors::Green));
}

void FeatureUI::WireLink(const std::string& button, const FeatureLink& link)
{
    SetText(button + "/Text", link.Name);
    // The name is tested first because an empty link has no level function to call.
    SetVisible(button, !link.Name.empty() && !link.IsHidden && player->Level >= link.GetRequiredLevel());
    if (link.Name.empty())
        return;
    // The link is captured by reference, so the kind must outlive the screen, as the entries of
    // GetAll do. Visibility was settled once at the start, while the click tests the level of that
    // moment.
    OnClick(button, [&link] {
        if (player->Level < link.GetRequiredLevel())
            Warn(link.Refusal);
        else if (link.NeedsRace && player->ZhongZu.Id == 0)
            Warn("此功能在道友选择种族之后开启");
        else
            UIManager::ShowIUI(FeatureKind::GetFullName(link.Screen));
    });
}

void FeatureUI::AddTabs()
{
    const Node bar = ClearList("TabBarToggleGroupWeiMian/Content");
    for (const LocationData& location : GameData::Instance.Locations)
    {
        const int id = location.Id;
        // A location beyond the player's own, or one in which this feature has no step, gets no
        // tab.
        if (id > player->GetLocationId() ||
            !FindIf(Helper::GetBuffFeatures(kind.Type), [id](const auto& step) { return IsIn(id, step); }))
            continue;
        const TabToggleUI::Selection select = [this, id](TabToggleUI&) { SelectLocation(id); };
        allLocations.push_back(
            {id, CreateChildUIFromTemplate<TabToggleUI>(bar, {{"name", location.Name}, {"onSelected", select}})});
    }
}

void FeatureUI::WireHideSwitch()
{
    hideFullToggle = Require<Toggle>("PanelItemTitle/ToggleOption");
    const auto* stored = Game::GetPlayerConfigItem(Global::FeatureItemHiddenStatus);
    // With nothing stored for this feature yet, the toggle's present state becomes the stored
    // value.
    if (stored && stored->contains(ToString(kind.Type)))
        hideFullToggle.SetOn(stored->at(ToString(kind.Type)) == "1");
    else
        StoreHideSwitch();

    const Action changed = WhileAlive([this] {
        StoreHideSwitch();
        ApplyHideSwitch();
    });
    // Attached after the stored value is set, so that restoring it neither writes it back nor
    // lists the rows too early.
    hideFullToggle.OnValueChanged([changed](bool) { changed(); });
}

void FeatureUI::StoreHideSwitch() const
{
    Game::UpdatePlayerConfig(Global::FeatureItemHiddenStatus, ToString(kind.Type), hideFullToggle.IsOn() ? "1" : "0");
}

void FeatureUI::ApplyHideSwitch()
{
    for (const LocationTab& location : allLocations)
    {
        const auto isOpen = [&](const auto& step) { return IsIn(location.LocationId, step) && !IsFinished(step); };
        // With the switch on, a tab needs an unfinished step to stay. The last tab stays
        // regardless, so that there is one left to select.
        location.Tab->SetActive(!hideFullToggle.IsOn() || &location == &allLocations.back() ||
                                FindIf(Helper::GetBuffFeatures(kind.Type), isOpen));
    }

    // If the current location is still visible, its rows are rebuilt directly, since its tab is
    // already on. Otherwise, as at the start, the first visible tab is turned on and its callback
    // selects the location.
    if (FindIf(allLocations, [this](const auto& one) { return one.LocationId == locationId && one.Tab->GetActive(); }))
        SelectLocation(locationId);
    else if (const auto* first = FindIf(allLocations, [](const auto& one) { return one.Tab->GetActive(); }))
        first->Tab->SetOn(true);
}

void FeatureUI::SelectLocation(int id)
{
    locationId = id;
    NeedUpdate = true;
    const bool hides = hideFullToggle.IsOn();
    const Node list = ClearList("PanelContent/ScrollViewVertical/Viewport/Content");
    Require<ScrollView>("PanelContent/ScrollViewVertical").ScrollToTop();
    for (const BuffFeatureData& step : Helper::GetBuffFeatures(kind.Type))
    {
        if (!IsIn(id, step) || (hides && IsFinished(step)))
            continue;
        // The row is told about the switch so that it can hide itself when it is finished later,
        // without a new list.
        AddRow(std::make_shared<FeatureItemUI>(kind), list, {{"dataId", step.Id}, {"hideStatus", hides}});
        // Ends the list after the first step above the player's level, so one locked step shows
        // what comes next. At level 50, steps for 20, 40, 60 and 80 in one location give rows for
        // 20, 40 and 60. This relies on steps sorted by level.
        if (player->Level < step.RequiredLevel)
            break;
    }
}

bool FeatureUI::IsFinished(const BuffFeatureData& step) const
{
    // A step without an entry has not been made yet and counts as unfinished.
    const KVIntInt* made = Extensions::Get(Helper::GetBaseFeature(*player, kind.Type).MadeItems, step.Id);
    return made && made->Value == step.MaxCount;
}

}
