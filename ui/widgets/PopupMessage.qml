import QtQuick
import Vantrel.Kit

Panel {
    x: Math.round((Theme.canvasWidth - width) / 2)
    y: 640
    // Wide and opaque, so that it covers an older one in the same place.
    width: Math.max(340, Math.ceil(label.contentWidth) + 44)
    height: label.height + 22
    color: Theme.background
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
