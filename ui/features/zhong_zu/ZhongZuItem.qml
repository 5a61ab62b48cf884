import QtQuick.Layouts
import Vantrel.Kit

Card {
    spacing: 2

    HBox {
        objectName: "PanelTwoTextAndButton"
        Layout.minimumHeight: Theme.touch

        Heading { objectName: "TextName"; Layout.fillWidth: false; Layout.rightMargin: Theme.gap; color: Theme.gold }
        Caption { text: "此界族人" }
        Label { objectName: "TextCount" }
        Button { objectName: "ButtonAction"; text: "加入" }
    }
    VBox {
        objectName: "PanelFillTwoText"
        spacing: 4

        Note { objectName: "TextDescription" }
        Label { objectName: "TextBuffer"; color: Theme.positive; font.pixelSize: Theme.smallSize }
        Label { objectName: "TextDiDui"; font.pixelSize: Theme.smallSize }
    }
}
