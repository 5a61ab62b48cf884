import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Dialog {
    title: "提示"
    buttons: [
        Button { objectName: "ButtonNo"; wide: true; text: "取消" },
        Button { objectName: "ButtonYes"; wide: true; primary: true; text: "确定" }
    ]

    Label { objectName: "TextMessage"; Layout.minimumHeight: 72; horizontalAlignment: Text.AlignHCenter }
}
