import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "天赋"

    Card {
        HBox {
            spacing: Theme.margin

            VBox {
                Stat { caption: "可用天赋点"; valueName: "TextBenYuan" }
                Stat { caption: "道心"; valueName: "TextDaoXin" }
            }
            Button { objectName: "ButtonChongZhi"; dangerous: true; text: "洗髓" }
        }
        Divider {}
        Note { text: "天赋随种族而生，每八级为一阶，只有激活的一项生效。" }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { emptyText: "选择种族之后，天赋才会觉醒" }
    }
}
