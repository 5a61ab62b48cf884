import QtQuick.Layouts
import Vantrel.Kit

Card {
    HBox {
        // The gap goes with the button, so that a land without it keeps its count at the edge.
        spacing: 0

        VBox {
            spacing: 4

            HBox {
                Heading { objectName: "TextName"; color: lock.visible ? Theme.caption : Theme.gold }
                Caption { visible: !lock.visible; text: "已过层数" }
                Value { objectName: "TextCount"; Layout.fillWidth: false; visible: !lock.visible }
            }
            Note { objectName: "TextDescription" }
        }
        HBox {
            Layout.fillWidth: false
            visible: !lock.visible

            Button { objectName: "ButtonBoss"; Layout.leftMargin: Theme.wideGap; text: "挑战" }
        }
    }
    Divider {}
    VBox {
        visible: !lock.visible
        spacing: 4

        Label { objectName: "TextSunShi"; color: Theme.positive; font.pixelSize: Theme.smallSize }
        Label { objectName: "TextHuoDe"; font.pixelSize: Theme.smallSize }
    }
    LockPanel { id: lock; text: "声望或境界不足，尚未开启" }
}
