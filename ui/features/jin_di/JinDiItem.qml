import QtQuick.Layouts
import Vantrel.Kit

Card {
    HBox {
        spacing: Theme.wideGap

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

            Button { objectName: "ButtonBoss"; text: "挑战" }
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
