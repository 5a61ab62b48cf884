import Vantrel.Kit

Card {
    spacing: 6

    HBox {
        Heading { objectName: "TextName" }
        Caption { text: "已战胜" }
        Caption { objectName: "TextCount"; color: Theme.text }
        Button { objectName: "ButtonTiaoZhan"; text: "挑战" }
        Button { objectName: "ButtonSaoDang"; implicitWidth: 112; text: "扫荡" }
    }
    Label { objectName: "TextBoss"; font.pixelSize: Theme.smallSize }
    Note { objectName: "TextCost"; text: "每轮扫荡可得 器灵{0}，强化石{1}" }
}
