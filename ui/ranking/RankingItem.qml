import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

// The columns are placed by hand: a list has a hundred rows, and layouts would slow it down.
Panel {
    component Cell: Label {
        anchors.verticalCenter: parent.verticalCenter
    }

    Layout.fillWidth: true
    implicitHeight: Math.max(Theme.touch, name.height, level.height, value.height) + 2 * Theme.gap

    Cell {
        objectName: "TextIndex"
        width: 56
        color: Theme.gold
        font.pixelSize: Theme.headingSize
        horizontalAlignment: Text.AlignHCenter
    }
    Cell { id: name; objectName: "TextName"; x: 60; width: 150 }
    Cell { id: level; objectName: "TextLevel"; x: 216; width: 150 }
    Cell {
        id: value
        objectName: "TextAge"
        x: 370
        width: Theme.canvasWidth - 2 * Theme.margin - x - Theme.wideGap
        horizontalAlignment: Text.AlignRight
    }
}
