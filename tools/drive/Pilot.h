#pragma once

#include <string>
#include <vector>

/// Looks at the window and works it as a player would, with real pointer and key events. A path starts at a screen's
/// root and names only nodes; where one is asked for, any run of whole names at its end will do. Main thread only.
namespace Vantrel::Pilot
{

struct NodeInfo
{
    std::string Path;
    /// "Text", "Button", "Toggle", "InputField", …; empty for a node that is no control.
    std::string Control;
    /// A label's or a field's text as the game set it, markup included.
    std::string Text;

    bool HasText() const { return Control == "Text" || Control == "InputField"; }
};

/// Gives the window the canvas's own size and the keyboard.
void TakeWindow();

/// Closes the window as its close button does.
void CloseWindow();

/// Every active node in drawing order, scrolled out of view or not.
std::vector<NodeInfo> GetNodes();

/// The active nodes whose path ends with `path`, on the frontmost screen that has one.
std::vector<NodeInfo> FindNodes(const std::string& path);

/// Scrolls one of `FindNodes` into view, and presses and releases the pointer on it. Throws when the node is missing,
/// disabled or covered.
void Click(const std::string& path, int index = 0);

/// Clicks a field, types `text` over what it holds, and ends the editing.
void Type(const std::string& path, const std::string& text, int index = 0);

/// Lays out and draws the window now.
void Draw();

/// Saves a picture of the window as a PNG file.
void Shot(const std::string& file);

}
