import QtQuick.Layouts
import Vantrel.Kit

Card {
    spacing: 6

    HBox {
        Heading { objectName: "TextName"; Layout.fillWidth: false }
        Heading { objectName: "TextCount"; color: Theme.gold }
        Button { objectName: "ButtonUpgrade" }
        Button { objectName: "ButtonEnhance"; text: "强化" }
    }
    Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
    Note { objectName: "TextCost"; text: "{4}消耗 器灵{2}，顿悟点{3}\n强化消耗 强化石{0}，顿悟点{1}" }
}
