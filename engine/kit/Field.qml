import QtQuick
import QtQuick.Layouts

// One line of input.
Panel {
    id: field

    readonly property string control: "InputField"
    property alias text: input.text
    property alias placeholder: hint.text
    property alias maximumLength: input.maximumLength
    property bool password
    // Takes digits only.
    property bool numeric

    signal activated

    Layout.fillWidth: !numeric
    implicitWidth: 84
    implicitHeight: Theme.touch
    color: Theme.background
    border.color: input.activeFocus ? Theme.gold : Theme.cardBorder
    radius: Theme.corner

    TextInput {
        id: input
        anchors { fill: parent; leftMargin: field.numeric ? 4 : 12; rightMargin: field.numeric ? 4 : 12 }
        activeFocusOnTab: true
        clip: contentWidth > width
        color: Theme.text
        echoMode: field.password ? TextInput.Password : TextInput.Normal
        font.pixelSize: Theme.textSize
        horizontalAlignment: field.numeric ? Text.AlignHCenter : Text.AlignLeft
        inputMethodHints: field.numeric ? Qt.ImhDigitsOnly : Qt.ImhNone
        maximumLength: 256
        passwordCharacter: "•"
        selectByMouse: true
        selectionColor: Theme.buttonBorder
        validator: field.numeric ? digits : null
        verticalAlignment: Text.AlignVCenter
        onEditingFinished: field.activated()
    }
    Note {
        id: hint
        anchors.fill: input
        horizontalAlignment: input.horizontalAlignment
        opacity: 0.7
        visible: !input.text && !input.preeditText
    }
    RegularExpressionValidator { id: digits; regularExpression: /[0-9]{0,10}/ }
}
