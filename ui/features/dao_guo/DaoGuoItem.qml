import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Card {
    component Action: Button { implicitWidth: 73 }

    HBox {
        Heading { objectName: "TextName" }
        Caption { text: "等级" }
        Label { objectName: "TextCount"; Layout.fillWidth: false }
    }
    HBox {
        Note { objectName: "TextType" }
        Caption { objectName: "TextUse"; visible: false; text: "出自{0}" }
    }
    HBox {
        Label { objectName: "TextBuff"; Layout.alignment: Qt.AlignTop; font.pixelSize: Theme.smallSize }
        Caption { objectName: "TextCost"; Layout.alignment: Qt.AlignTop; horizontalAlignment: Text.AlignRight }
    }
    Row {
        Layout.alignment: Qt.AlignRight
        spacing: Theme.gap

        Action { objectName: "ButtonSell"; dangerous: true; text: "吞噬" }
        Action { objectName: "ButtonHuaDao"; dangerous: true; text: "化道" }
        Action { objectName: "ButtonSuDao"; text: "塑道" }
        Action { objectName: "ButtonYuDao"; text: "育道" }
        Action { objectName: "ButtonAction"; text: "升级" }
        Action { objectName: "ButtonUse" }
    }
}
