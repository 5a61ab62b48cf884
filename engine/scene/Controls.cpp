/*
 * Presents template controls as typed handles that read and write the properties of the Qt item
 * behind the node. Nearly everything lives in the item; only a label keeps more, in the node's
 * shared state. Listeners go through `Node::Listen`, and a handle without an item throws when it
 * is used.
 */
#include "engine/scene/Controls.h"

#include "engine/scene/Markup.h"
#include "engine/scene/NodeState.h"
#include "engine/scene/Stage.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QScreen>

namespace Vantrel::Engine
{

namespace
{

/// `Text.StyledText` of QtQuick.
constexpr int StyledText = 4;

}

std::string Text::GetText() const
{
    const State& label = GetState();
    // Returns the markup as the game set it; the item itself holds the converted text.
    return label.text ? *label.text : GetTemplateText();
}

std::string Text::GetTemplateText() const
{
    const State& label = GetState();
    // Once `SetText` has run, the item no longer shows the template's wording, so the saved copy
    // answers instead.
    return label.text ? label.templateText : label.item->property("text").toString().toStdString();
}

void Text::SetText(std::string_view text) const
{
    State& label = GetState();
    // An unset `text` equals no string, so the first call goes through even with an empty text.
    if (label.text == text)
        return;
    // A label shows its template's wording as plain text, and styled text only from the engine's own hand.
    if (!label.text)
    {
        // Must come before `text` is assigned, for `GetTemplateText` reads the item only until
        // then.
        label.templateText = GetTemplateText();
        label.item->setProperty("textFormat", StyledText);
    }
    label.text = text;
    label.item->setProperty("text", QString::fromStdString(ToStyledText(text)));
}

void Button::OnClick(std::function<void()> listener) const
{
    Listen(std::move(listener));
}

void Button::SetInteractable(bool interactable) const
{
    GetItem().setEnabled(interactable);
}

bool Toggle::IsOn() const
{
    return GetItem().property("checked").toBool();
}

void Toggle::SetOn(bool isOn) const
{
    GetItem().setProperty("checked", isOn);
}

void Toggle::OnValueChanged(std::function<void(bool)> listener) const
{
    // The signal carries no value, so the switch is read when the listener runs.
    Listen([toggle = *this, listener = std::move(listener)] { listener(toggle.IsOn()); });
}

std::string InputField::GetText() const
{
    return GetItem().property("text").toString().toStdString();
}

void InputField::SetText(std::string_view text) const
{
    GetItem().setProperty("text", QString::fromUtf8(text));
}

void InputField::OnEndEdit(std::function<void()> listener) const
{
    Listen(std::move(listener));
}

double Image::GetFillAmount() const
{
    return GetItem().property("amount").toDouble();
}

void Image::SetFillAmount(double amount) const
{
    // A NaN fails the comparison and gives 0; 1.7 gives 1.
    GetItem().setProperty("amount", amount > 0 ? std::min(amount, 1.0) : 0.0);
}

void ScrollView::ScrollToTop() const
{
    QMetaObject::invokeMethod(&GetItem(), "scrollToTop");
}

Canvas Canvas::Named(std::string_view name)
{
    const Node canvas = Stage::Get().GetCanvas();
    return (canvas.GetName() == name ? canvas : Stage::Missing(std::string(name))).As<Canvas>();
}

void Canvas::FitToSafeArea() const
{
    // A window that shares the screen is kept clear by the window manager; one that fills it may lie under a panel.
    const QQuickWindow& window = Stage::Get().GetWindow();
    const QRect whole = window.geometry();
    const QRect safe =
        window.visibility() == QWindow::FullScreen ? whole & window.screen()->availableGeometry() : whole;
    // With a parent 960 units high and a window of 1920 pixels this is 0.5, so 80 covered pixels
    // at the top make an inset of 40 units. The `max` avoids dividing by a height of zero.
    const double unitsPerPixel = GetItem().parentItem()->height() / std::max(whole.height(), 1);
    GetItem().setProperty("topInset", unitsPerPixel * (safe.top() - whole.top()));
    GetItem().setProperty("bottomInset", unitsPerPixel * (whole.bottom() - safe.bottom()));
}

double Canvas::GetVerticalScale() const
{
    return GetItem().property("verticalScale").toDouble();
}

void Canvas::SetVerticalScale(double scale) const
{
    GetItem().setProperty("verticalScale", scale);
}

}
