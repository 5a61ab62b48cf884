import Vantrel.Kit

Card {
    HBox {
        VBox {
            Heading { objectName: "TextName"; text: "—" }
            Label { objectName: "TextReward"; font.pixelSize: Theme.smallSize; lineHeight: 1.15 }
        }
        Button { objectName: "ButtonAction"; text: "领取" }
    }
}
