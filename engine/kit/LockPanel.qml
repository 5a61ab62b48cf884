import QtQuick

// A padlock beside the label "TextNotice". It starts hidden.
HBox {
    property alias text: notice.text

    objectName: "HideItem"
    visible: false

    Spacer {}
    Item {
        implicitWidth: 18
        implicitHeight: 40

        Rectangle {
            x: 3
            y: 9
            width: 12
            height: 16
            radius: 6
            color: "transparent"
            border { color: Theme.caption; width: 2 }
        }
        Rectangle { y: 17; width: 18; height: 14; radius: 3; color: Theme.caption }
    }
    Caption { id: notice; objectName: "TextNotice"; font.pixelSize: Theme.textSize }
    Spacer {}
}
