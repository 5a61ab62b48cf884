import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "种族"

    Card {
        objectName: "PanelOptions"

        Stat { objectName: "PanelQieHuan"; caption: "我的种族"; valueName: "TextBuffer"; text: "—" }
        Stat {
            id: chief
            objectName: "PanelZuZhang"
            Layout.minimumHeight: Theme.touch
            spacing: Theme.wideGap
            caption: "此界族长"
            valueName: "TextZuZhang"

            Value { visible: !chief.value.visible; text: "—" }
            Button { objectName: "ButtonTiaoZhan"; implicitWidth: 116; primary: true; text: "挑战" }
        }
        Divider {}
        Note { text: "种族决定属性加成、天赋与各族声望。战胜族长即可继位。" }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { emptyText: "正在感应此界各族…" }
    }
}
