import QtQuick.Layouts
import Vantrel.Kit

Card {
    HBox {
        Label { objectName: "TextName" }
        Caption { text: "已过 / 已开层数" }
        Value { objectName: "TextCount"; Layout.fillWidth: false; Layout.minimumWidth: 76 }
    }
}
