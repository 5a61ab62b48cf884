#pragma once

#include "engine/core/Error.h"
#include "tools/drive/Pilot.h"

#include <map>

namespace Vantrel::Testing
{

/// The screen or dialog that takes the player's clicks, for tests that work whatever it shows.
struct FrontScreen
{
    struct Control
    {
        std::string Path;
        /// Its place among those of the same path.
        int Index = 0;
        bool IsField = false;

        /// Clicks it, or types `text` into a field. False when it is gone, disabled or covered.
        bool Work(const std::string& text) const
        try
        {
            if (IsField)
                Pilot::Type(Path, text, Index);
            else
                Pilot::Click(Path, Index);
            return true;
        }
        catch (const Engine::Error&)
        {
            return false;
        }
    };

    /// The name of its template.
    std::string Name;
    std::vector<Control> Controls;
    /// How many controls have each path.
    std::map<std::string, int> Counts;

    explicit FrontScreen(const std::vector<Pilot::NodeInfo>& nodes = Pilot::GetNodes())
    {
        for (const Pilot::NodeInfo& node : nodes)
        {
            if (node.Path.find('/') == std::string::npos && node.Path != "PopupMessage")
            {
                Name = node.Path;
                Controls.clear();
                Counts.clear();
            }
            if (node.Control == "Button" || node.Control == "Toggle" || node.Control == "InputField")
                Controls.push_back({node.Path, Counts[node.Path]++, node.Control == "InputField"});
        }
    }
};

}
