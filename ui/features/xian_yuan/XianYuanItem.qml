import QtQuick.Layouts
import Vantrel.Kit

LockableCard {
    HBox {
        Heading { objectName: "TextName" }
        Caption { text: "已探明" }
        Label { objectName: "TextCount"; Layout.fillWidth: false }
        Button { objectName: "ButtonAction"; implicitWidth: 108; text: "探索" }
    }
    Note { id: unexplored; objectName: "HideFunction"; text: "探明一处之后，即可扫荡福地获得修为。" }
    VBox {
        visible: !unexplored.visible

        Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
        Note { objectName: "TextCost"; text: "需要仙缘{0}，耗时{1}秒\n获得修为{2}" }
        HBox {
            VBox {
                spacing: 0

                Note { text: "扫荡次数" }
                Label { objectName: "TextSwapTime" }
            }
            NumberSelector {}
            Button { objectName: "ButtonAll"; implicitWidth: 108; text: "扫荡" }
        }
    }
}
