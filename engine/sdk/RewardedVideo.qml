import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Backdrop {
    Title { Layout.preferredHeight: 52; text: "广告" }
    Pressable {
        objectName: "ButtonVideo"
        wide: true
        Layout.fillHeight: true
        color: Theme.card
        border.color: Theme.cardBorder
        radius: Theme.wideCorner

        VBox {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin

            Title { objectName: "TextSeconds"; font.pixelSize: 96 }
            Title { objectName: "TextRewarded"; visible: false; text: "已获得奖励" }
            Note { horizontalAlignment: Text.AlignHCenter; text: "广告演示，完整观看即可获得奖励" }
        }
    }
    Bar {}
    Button { objectName: "ButtonSkip"; wide: true; text: "跳过" }
    Button { objectName: "ButtonClose"; wide: true; primary: true; visible: false; text: "关闭" }
}
