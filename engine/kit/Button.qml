import QtQuick

// A button with its label "Text".
Pressable {
    id: button

    property alias text: label.text
    property alias font: label.font

    implicitWidth: Math.max(92, Math.ceil(label.implicitWidth) + 24)

    Label {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        color: button.textColor
    }
}
