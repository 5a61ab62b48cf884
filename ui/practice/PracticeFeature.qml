import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Page {
    actions: [
        Button { objectName: "ButtonFunction1"; implicitWidth: 76 },
        Button { objectName: "ButtonFunction2"; implicitWidth: 76 }
    ]

    Card {
        HBox {
            objectName: "PanelBuff"
            spacing: 0

            Caption { objectName: "TextName" }
            Caption { text: "·本界加成" }
            Value { objectName: "TextBuff" }
        }
        Stat { objectName: "PanelExp"; caption: "当前修为"; valueName: "TextExp" }
        GanWuPanel {}
    }
    VBox {
        Layout.fillHeight: true
        spacing: 0

        VBox {
            objectName: "TabBarToggleGroupWeiMian"

            TabBar { objectName: "Content"; columns: children.length > 6 ? 5 : 6 }
        }
        HBox {
            objectName: "PanelItemTitle"
            Layout.leftMargin: 14

            Caption { objectName: "TextName" }
            Caption { text: "/" }
            Note { objectName: "TextCount" }
            Option { objectName: "ToggleOption"; text: "隐藏已满级" }
        }
        VBox {
            objectName: "PanelContent"
            Layout.fillHeight: true

            ScrollView { emptyText: "此界已无可修炼之物" }
        }
    }
}
