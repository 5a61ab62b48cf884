import Vantrel.Kit

// The insight points "TextDunWu", a number selector and the button that spends them, on one line.
HBox {
    Caption { text: "顿悟点" }
    Label { objectName: "TextDunWu" }
    NumberSelector {}
    Button { objectName: "ButtonGanWu"; text: "感悟" }
}
