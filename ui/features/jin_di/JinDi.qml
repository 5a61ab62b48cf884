import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "禁地"

    TabBar {
        columns: 8

        Tab { objectName: "ButtonAction"; text: "人族" }
        Tab { objectName: "ButtonAction (1)"; text: "魔族" }
        Tab { objectName: "ButtonAction (2)"; text: "羽族" }
        Tab { objectName: "ButtonAction (3)"; text: "血族" }
        Tab { objectName: "ButtonAction (4)"; text: "巫族" }
        Tab { objectName: "ButtonAction (5)"; text: "妖族" }
        Tab { objectName: "ButtonAction (6)"; text: "蛮族" }
        Tab { objectName: "ButtonAction (7)"; text: "冥族" }
    }
    Card {
        HBox {
            spacing: Theme.margin

            VBox {
                Stat { caption: "此族声望"; valueName: "TextBuff" }
                Stat { caption: "已探索层数"; valueName: "TextCount" }
            }
            Button { objectName: "ButtonLueDuo"; text: "掠夺" }
            Button { objectName: "ButtonShouHu"; implicitWidth: 116; primary: true; text: "守护" }
        }
        Divider {}
        Note { text: "守护禁地可得此族声望，每30点声望开启一层。" }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { emptyText: "选择一个种族，查看它的禁地" }
    }
}
