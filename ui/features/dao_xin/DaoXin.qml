import Vantrel.Kit

Page {
    title: "道心"
    actions: Button { objectName: "ButtonShop"; implicitWidth: 84; text: "商店" }

    Card {
        Stat { caption: "道心"; valueName: "TextDaoXin"; value.font.pixelSize: Theme.titleSize }
        Stat { caption: "功德"; valueName: "TextGongDe" }
        Stat { caption: "已悟天道"; valueName: "TextTianDao" }
        Note { text: "淬炼可得道心；以道心感悟天道，圆满后融合为道果。" }
        TaskBar {}
        HBox {
            CountButton { objectName: "ButtonDaoXin"; primary: true; wide: true; text: "淬炼道心" }
            Button { objectName: "ButtonAutoStatus"; implicitWidth: 120 }
        }
    }
    ScrollView {}
}
