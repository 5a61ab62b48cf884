import Vantrel.Kit

Card {
    Heading { objectName: "TextName" }
    Note { objectName: "TextCost"; text: "需要道音{0}，耗时{1}秒\n获得潜能{2}" }
    HBox {
        Label { objectName: "TextSwapTime" }
        NumberSelector {}
        Button { objectName: "ButtonChuangDang"; implicitWidth: 108; text: "闯荡" }
    }
}
