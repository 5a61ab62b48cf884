/*
 * Builds the menu of practice features from the FeatureKind table, together with the log of the
 * player's progress. StartCore wires the buttons and writes the log once. UpdateCore runs again
 * after upgrades and bonus changes; it shows the features within reach and marks in blue those
 * that can advance.
 */
#include "ui/practice/PracticeUI.h"

#include "ui/framework/Names.h"
#include "ui/practice/FeatureKind.h"

namespace Vantrel::Client::UI
{

namespace
{

/// Whether a step within reach has not been begun, or the last one can go on.
bool CanAdvance(const Player& player, FeatureType type)
{
    const BuffFeatureData* lastReached = nullptr;
    std::size_t reached = 0;
    for (const BuffFeatureData& step : Helper::GetBuffFeatures(type))
        if (step.RequiredLevel <= player.Level)
        {
            lastReached = &step;
            ++reached;
        }
    if (!lastReached)
        return false;

    const auto& made = Helper::GetBaseFeature(player, type).MadeItems;
    // With three steps reached and two made, one is unbegun and the first test settles it. With
    // all three made, the last must be below its maximum and the level high enough: made 4 times
    // from level 201, it needs 205. At least one step is reached here, so back() is not called on
    // an empty list. MadeItems must follow the order of the steps.
    return made.size() < reached || (made.back().Value < lastReached->MaxCount &&
                                     player.Level >= Add(made.back().Value, lastReached->RequiredLevel));
}

/// Such as "凡界·练气".
std::string GetStageName(int level)
{
    const LevelData& row =
        GetIf(GameData::Instance.Levels, [level](const LevelData& one) { return one.Level == level; }, "level");
    // The colour changes every 20 levels and starts over with each location: 1 to 20 give 1, 21
    // gives 2, 100 gives 5 and 101 gives 1 again.
    return Names::GetLocationName(Helper::GetLocationId(level)) + Helper::DotSplitter +
           Helper::GetColoredText(row.Name, Subtract(level, 1) % 100 / 20 + 1);
}

std::string GetLog(const Player& player)
{
    const auto green = [](const auto& value) { return Helper::GetColoredText(value, Colors::Green); };
    std::string log;
    // Goes backwards, so the last event stored is at the top.
    for (auto event = player.LogEvents.rbegin(); event != player.LogEvents.rend(); ++event)
    {
        // A stage of 0 marks the beginning. Others are turned into a level: 2 gives 2 * 10 + 1 =
        // 21, the first level of a new colour.
        const double stage = GetAt(*event, 1);
        log += fmt::format("第{}年,{}", green(Helper::GetAgeInYears(GetAt(*event, 0))), green(player.Name));
        if (stage == 0)
            log += "开始修真之旅";
        else
            log += fmt::format("历经千辛万苦，突破至{}境界", green(GetStageName(Add(Saturate<int>(stage * 10), 1))));
        log += Helper::NewLine;
    }
    return log;
}

}

void PracticeUI::StartCore()
{
    const auto entry = [this](std::string_view button, std::string_view screen) {
        // The captured name is only a view, so its text must outlive the button, as the table's
        // entries and the literals below do.
        OnClick(button, [screen] { UIManager::ShowIUI(FeatureKind::GetFullName(screen)); });
    };
    for (const FeatureKind& kind : FeatureKind::GetAll())
        entry(kind.ButtonName, kind.Screen);
    entry("ButtonSetting", "SettingUI");
    entry("ButtonPlayerTitle", "ChengHaoUI");
    SetVisible("ButtonPlayerTitle", !player->ChengHao.ChengHaos.empty());
    RedrawOn(Messages::UPGRADE_PLAYER, Messages::BUFF_CHANGED);
    SetText("TextVantrelLog", GetLog(*player));
}

void PracticeUI::UpdateCore()
{
    for (const FeatureKind& kind : FeatureKind::GetAll())
    {
        const auto& steps = Helper::GetBuffFeatures(kind.Type);
        const std::string name = Constant::GetFeatureName(kind.Type);
        // The first step stands for the lowest level, and it is read only if the feature has
        // steps.
        SetVisible(kind.ButtonName, !steps.empty() && player->Level >= steps.front().RequiredLevel);
        SetText(fmt::format("{}/Text", kind.ButtonName),
                CanAdvance(*player, kind.Type) ? Helper::GetColoredText(name + "！", Colors::Blue) : name);
    }
}

}
