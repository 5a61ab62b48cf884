import Vantrel.Kit

Card {
    HBox {
        Heading { objectName: "TextName" }
        Caption { objectName: "TextBuff"; color: Theme.text }
    }
    Note { objectName: "TextCost" }
}
