import QtQuick
import QtQuick.Layouts

// A track with its fill "ImageProcess" and, over it, the label `labelName`.
Panel {
    id: bar

    property alias labelName: label.objectName
    property alias fillColor: fill.color

    Layout.fillWidth: true
    implicitHeight: 26
    color: Theme.background
    radius: height / 2

    Rectangle {
        id: fill

        readonly property string control: "Image"
        property real amount

        objectName: "ImageProcess"
        x: 2
        y: 2
        width: Math.round(amount * (bar.width - 4))
        height: bar.height - 4
        color: Theme.fill
        radius: height / 2
    }
    Label { id: label; anchors.centerIn: parent; font.pixelSize: Theme.smallSize }
}
