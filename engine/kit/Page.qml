import QtQuick
import QtQuick.Layouts

// A screen under a bar with "ButtonReturn", the title "Header/TextName" and the `actions` at the right.
Backdrop {
    property alias title: titleLabel.text
    // Empty on a page that has a "TextName" of its own.
    property alias titleName: titleLabel.objectName
    property alias actions: actionBox.data

    Item {
        Layout.fillWidth: true
        implicitHeight: 52

        Button {
            objectName: "ButtonReturn"
            anchors.verticalCenter: parent.verticalCenter
            implicitWidth: 84
            text: "返回"
        }
        Item {
            objectName: "Header"
            anchors.fill: parent

            Title { id: titleLabel; objectName: "TextName"; anchors.centerIn: parent }
        }
        Row { id: actionBox; anchors { right: parent.right; verticalCenter: parent.verticalCenter } spacing: Theme.gap }
    }
}
