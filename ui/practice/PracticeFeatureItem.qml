import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

LockableCard {
    HBox {
        spacing: Theme.margin

        VBox {
            spacing: 6

            HBox {
                Heading { objectName: "TextName"; Layout.fillWidth: false }
                Value { objectName: "TextCount"; color: Theme.caption; font.pixelSize: Theme.smallSize }
            }
            Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
            Note { objectName: "TextCost" }
        }
        Button { objectName: "ButtonAction"; Layout.minimumWidth: 104 }
    }
}
