#pragma once

#include "ui/framework/BaseUI.h"

#include <span>

namespace Vantrel::Client::UI
{

/// A button that leads from a practice feature to a related screen.
struct FeatureLink
{
    /// Empty for no button.
    std::string_view Name;
    std::string_view Screen;
    int (*GetRequiredLevel)() = nullptr;
    std::string_view Refusal = Constant::LevelNotEnough;
    bool NeedsRace = false;
    /// Stays hidden whatever the level.
    bool IsHidden = false;
};

/// How the count of a step reads: by `Names`, as a level in `Unit`, or, with neither, as "3/10".
struct CountWording
{
    /// By count; with a `Unit`, only that of 0.
    std::vector<std::string> Names;
    std::optional<LevelType> Unit;
    std::string_view Suffix;
    bool IsGreen = false;

    std::string Describe(int count, int maxCount) const;
};

/// All in which the screens of the sixteen practice features differ.
struct FeatureKind
{
    FeatureType Type;
    /// The type names of the screen and of its rows, without their namespace.
    std::string_view Screen;
    std::string_view Item;
    /// The practice screen's button for it.
    std::string_view ButtonName;
    std::string_view ActionName;
    CountWording Count;
    std::array<FeatureLink, 2> Links;

    static std::span<const FeatureKind> GetAll();
    static std::string GetFullName(std::string_view screen);
};

}
