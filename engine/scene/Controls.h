#pragma once

#include "engine/scene/Node.h"

// The controls of the kit as the game sees them. Each is a node whose `control` property is its `Kind`.

namespace Vantrel::Engine
{

/// A label. It honours `<color=#RRGGBB>` and line breaks; all other markup shows as text.
class Text : public Node
{
public:
    static constexpr std::string_view Kind = "Text";

    /// The text as it was set, or as the template has it.
    std::string GetText() const;
    void SetText(std::string_view text) const;

    /// The text as the template has it, whatever has been set since.
    std::string GetTemplateText() const;
};

class Button : public Node
{
public:
    static constexpr std::string_view Kind = "Button";

    void OnClick(std::function<void()> listener) const;
    void SetInteractable(bool interactable) const;
};

/// A switch or a tab. The exclusive toggles under one parent are a group: switching one on switches the others off.
class Toggle : public Node
{
public:
    static constexpr std::string_view Kind = "Toggle";

    bool IsOn() const;
    void SetOn(bool isOn) const;

    /// Called for every change, the player's or the game's.
    void OnValueChanged(std::function<void(bool isOn)> listener) const;
};

class InputField : public Node
{
public:
    static constexpr std::string_view Kind = "InputField";

    std::string GetText() const;
    void SetText(std::string_view text) const;

    /// Called when the player has finished typing.
    void OnEndEdit(std::function<void()> listener) const;
};

/// The filled part of a bar.
class Image : public Node
{
public:
    static constexpr std::string_view Kind = "Image";

    double GetFillAmount() const;

    /// Kept between 0 and 1; what is no number counts as 0.
    void SetFillAmount(double amount) const;
};

/// A list that scrolls; its rows go under "Viewport/Content".
class ScrollView : public Node
{
public:
    static constexpr std::string_view Kind = "ScrollView";

    void ScrollToTop() const;
};

/// The node under which screens are placed: 540 units wide and at least 960 high.
class Canvas : public Node
{
public:
    static constexpr std::string_view Kind = "Canvas";

    /// The canvas of that name, or a missing one.
    static Canvas Named(std::string_view name);

    /// Keeps the top and the bottom of the canvas clear of what the device puts over the window.
    void FitToSafeArea() const;

    double GetVerticalScale() const;
    void SetVerticalScale(double scale) const;
};

}
