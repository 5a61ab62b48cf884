import Vantrel.Kit

Card {
    spacing: 6

    HBox {
        Heading { objectName: "TextName" }
        Caption { text: "等级" }
        Caption { objectName: "TextCount"; color: Theme.text }
        Button { objectName: "ButtonUp"; implicitWidth: 64; text: "上移" }
        Button { objectName: "ButtonDown"; implicitWidth: 64; text: "下移" }
    }
    Note { objectName: "TextDescription" }
    HBox {
        Label { objectName: "TextUsedCount" }
        NumberSelector {}
        Button { objectName: "ButtonAction"; text: "激活" }
    }
}
