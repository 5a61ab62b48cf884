import QtQuick.Layouts
import Vantrel.Kit

Card {
    HBox {
        Heading { objectName: "TextName" }
        Label { objectName: "TextCount"; Layout.fillWidth: false }
    }
    Note { objectName: "TextBuff"; visible: false; text: "消耗修为{0}，耗时{1}秒\n获得道行{2}点" }
    HBox {
        VBox {
            spacing: 0

            Note { text: "已投入道心" }
            Label { objectName: "TextLevel" }
        }
        NumberSelector {}
        Button { objectName: "ButtonWuDao"; implicitWidth: 108; text: "悟道" }
    }
}
