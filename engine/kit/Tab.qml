import QtQuick
import QtQuick.Layouts

// One tab of a TabBar, with its label "Text".
Toggle {
    id: tab

    property alias text: label.text

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    exclusive: true

    Label {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        color: tab.checked ? Theme.gold : Theme.caption
        font.pixelSize: Theme.textSize + 1
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        height: tab.checked ? 3 : Theme.hairline
        color: tab.checked ? Theme.gold : Theme.cardBorder
    }
}
