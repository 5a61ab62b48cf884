import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "相性"
    actions: Button { objectName: "ButtonInfo"; implicitWidth: 84; text: "说明" }

    Card {
        HBox {
            spacing: Theme.margin

            VBox {
                Stat { caption: "当前相性"; valueName: "TextXiangXin" }
                Stat { caption: "可用相性点"; valueName: "TextXiangXinDian" }
                Stat { caption: "仙缘"; valueName: "TextXianYuan" }
            }
            Button { objectName: "ButtonChongZhi"; dangerous: true; text: "重塑" }
        }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { emptyText: "境界尚浅，还未感应到五行" }
    }
}
