import Vantrel.Kit

Card {
    spacing: 6

    HBox {
        Heading { objectName: "TextName" }
        Caption { text: "等级" }
        Caption { objectName: "TextCount"; color: Theme.text }
    }
    Note { objectName: "TextDescription" }
    Label { objectName: "TextBuff" }
    HBox {
        Note { objectName: "TextCost" }
        Button { objectName: "ButtonAction"; text: "升级" }
    }
}
