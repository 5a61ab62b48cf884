import QtQuick

// A button with its label "Text" and, beside it, the label "TextCount" for how often it has been used.
Pressable {
    id: button

    property alias text: label.text

    implicitWidth: Math.max(92, Math.ceil(labels.implicitWidth) + 24)

    Row {
        id: labels
        anchors.centerIn: parent
        spacing: 4

        Label { id: label; objectName: "Text"; color: button.textColor }
        Label { objectName: "TextCount"; color: button.textColor }
    }
}
