import Vantrel.Kit

Card {
    HBox {
        VBox {
            Heading { objectName: "TextName" }
            Note { objectName: "TextDescription" }
            Label { objectName: "TextReward" }
        }
        Button { objectName: "ButtonAction"; text: "领取" }
    }
}
