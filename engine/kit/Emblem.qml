import QtQuick
import QtQuick.Layouts

// The game's seal and name.
VBox {
    spacing: Theme.wideGap

    Rectangle {
        Layout.alignment: Qt.AlignHCenter
        implicitWidth: 132
        implicitHeight: 132
        radius: 66
        color: "transparent"
        border.color: Theme.buttonBorder
        // Drawn apart and then scaled smoothly, which keeps the rings round in a window of any size.
        layer { enabled: true; smooth: true }

        Rectangle {
            anchors.fill: parent
            anchors.margins: 9
            radius: width / 2
            color: Theme.card
            border { color: Theme.gold; width: 2 }
        }
        Title { anchors.centerIn: parent; font.pixelSize: 72; text: "道" }
    }
    Title { font { pixelSize: 34; letterSpacing: 4 } text: "Vantrel" }
    Note { font.letterSpacing: 4; horizontalAlignment: Text.AlignHCenter; text: "一念入道 · 万界飞升" }
}
