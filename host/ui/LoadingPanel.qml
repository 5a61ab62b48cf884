import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Layer {
    id: panel

    Card {
        anchors.centerIn: parent
        width: 180
        padding: 24
        spacing: Theme.margin

        Rectangle {
            Layout.alignment: Qt.AlignHCenter
            implicitWidth: 52
            implicitHeight: 52
            radius: 26
            color: "transparent"
            border { color: Theme.buttonBorder; width: 2 }

            Item {
                anchors.fill: parent

                Rectangle { x: 20; y: -5; width: 12; height: 12; radius: 6; color: Theme.gold }
                NumberAnimation on rotation {
                    running: panel.visible
                    loops: Animation.Infinite
                    from: 0
                    to: 360
                    duration: 1200
                }
            }
        }
        Label { horizontalAlignment: Text.AlignHCenter; text: "请稍候…" }
    }
}
