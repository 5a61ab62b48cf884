import QtQuick

// A check box, or a radio button when it is exclusive, with its label "Text".
Toggle {
    id: option

    property alias text: label.text

    implicitWidth: label.x + label.implicitWidth + Theme.gap

    Panel {
        anchors.verticalCenter: parent.verticalCenter
        width: 22
        height: 22
        radius: option.exclusive ? 11 : 5
        color: Theme.background
        border.color: option.checked ? Theme.gold : Theme.caption

        Rectangle {
            anchors.fill: parent
            anchors.margins: 5
            visible: option.checked
            radius: option.exclusive ? 6 : 2
            color: Theme.gold
        }
    }
    Label { id: label; objectName: "Text"; x: 30; anchors.verticalCenter: parent.verticalCenter }
}
