import QtQuick
import Vantrel.Kit

Panel {
    x: Math.round((Theme.canvasWidth - width) / 2)
    y: 640
    width: Math.ceil(label.contentWidth) + 44
    height: label.height + 22
    color: Theme.veil
    border.color: Theme.buttonBorder
    radius: 22

    Label {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        width: Theme.canvasWidth - 100
        horizontalAlignment: Text.AlignHCenter
    }
}
