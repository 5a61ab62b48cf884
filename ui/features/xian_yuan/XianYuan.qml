import Vantrel.Kit

Page {
    title: "仙缘"
    actions: Button { objectName: "ButtonReward"; text: "天道馈赠" }

    Card {
        Stat { caption: "仙缘"; valueName: "TextXianYuan"; value.font.pixelSize: Theme.titleSize }
        Stat { caption: "已探福地"; valueName: "TextPlace" }
        Stat { caption: "同时扫荡"; valueName: "TextSweepStatus" }
        Note { objectName: "TextDescription"; text: "每次可得{0}点仙缘；仙缘越多，可扫荡的次数越多。" }
        VBox {
            objectName: "PanelPlace"

            Note { objectName: "TextDescription"; visible: false; color: Theme.negative; text: "上次探索一无所获，机缘未至，不妨再探。" }
        }
        TaskBar {}
        CountButton { objectName: "ButtonXianYuan"; primary: true; wide: true; text: "寻觅仙缘" }
    }
    ScrollView {}
}
