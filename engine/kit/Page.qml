import QtQuick
import QtQuick.Layouts

// A screen under its "Header", which holds "ButtonReturn", the title "TextName" and the `actions` at the right.
Backdrop {
    property alias title: titleLabel.text
    property alias actions: actionBox.data

    Item {
        objectName: "Header"
        Layout.fillWidth: true
        implicitHeight: 52

        Button { objectName: "ButtonReturn"; anchors.verticalCenter: parent.verticalCenter; implicitWidth: 84; text: "返回" }
        Title { id: titleLabel; objectName: "TextName"; anchors.centerIn: parent }
        Row { id: actionBox; anchors { right: parent.right; verticalCenter: parent.verticalCenter } spacing: Theme.gap }
    }
}
