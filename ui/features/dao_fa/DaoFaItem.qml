import Vantrel.Kit

Card {
    spacing: 6

    HBox {
        Heading { objectName: "TextName" }
        Caption { text: "等级" }
        Caption { objectName: "TextCount"; color: Theme.text }
    }
    HBox {
        Note { objectName: "TextDescription" }
        Button { objectName: "ButtonAction"; text: "升级" }
    }
    Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
    Note { objectName: "TextCost"; text: "消耗 道音{0}，潜能{1}，顿悟点{2}" }
}
