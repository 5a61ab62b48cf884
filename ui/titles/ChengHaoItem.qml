import QtQuick
import Vantrel.Kit

Card {
    HBox {
        VBox {
            spacing: 6

            Heading { objectName: "TextName"; text: "—" }
            Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
            Note { objectName: "TextDescription" }
        }
        Button { objectName: "ButtonActive"; text: "激活" }
    }
}
