import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "秘境"

    Card {
        Stat { caption: "已冥想年数"; valueName: "TextTime" }
        Stat { caption: "悟性"; valueName: "TextWuXing" }
        Note { objectName: "TextDescription"; text: "冥想可得顿悟点，悟性越高所得越多，每日最多{0}年。" }
        HBox {
            Button { objectName: "ButtonBiGuan"; wide: true; primary: true; text: "冥想" }
            Button { objectName: "ButtonMiXiu"; wide: true; text: "秘修" }
        }
    }
    Card {
        GanWuPanel {}
    }
    Card {
        Stat {
            Layout.minimumHeight: Theme.touch
            spacing: Theme.wideGap
            caption: "禁地加成"
            valueName: "TextJinDi"

            Button { objectName: "ButtonJinDi"; text: "禁地" }
        }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { emptyText: "还未挑战过禁地，选择种族之后即可前往" }
    }
}
