import QtQuick
import QtQuick.Layouts

// A button's body without its label.
Panel {
    id: button

    readonly property string control: "Button"
    // The one gold action of a screen.
    property bool primary
    // An action that destroys something for good.
    property bool dangerous
    // Shares the width of its box equally with the other wide buttons.
    property bool wide
    readonly property color textColor: primary ? Theme.background : Theme.text

    signal activated

    Layout.fillWidth: wide
    Layout.preferredWidth: wide ? 1 : -1
    implicitHeight: Theme.touch
    color: primary ? Theme.gold : dangerous ? Theme.danger : Theme.button
    border.color: primary ? Theme.goldBorder : dangerous ? Theme.dangerBorder : Theme.buttonBorder
    radius: Theme.corner
    opacity: enabled ? 1 : 0.4

    ButtonEffect { onClicked: button.activated() }
}
