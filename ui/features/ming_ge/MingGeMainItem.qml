import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Card {
    HBox {
        spacing: Theme.margin

        VBox {
            Heading { objectName: "TextName" }
            Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize; lineHeight: 1.15 }
        }
        VBox {
            Layout.fillWidth: false
            Layout.preferredWidth: 164

            Stat { caption: "持有命格"; valueName: "TextItemCount" }
            Stat { caption: "今日铸造"; valueName: "TextCount" }
            Button { objectName: "ButtonAction"; wide: true; text: "铸造" }
        }
    }
}
