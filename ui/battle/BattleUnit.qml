import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

// A fighter's card.
Card {
    property alias side: sideLabel.text
    property alias barColor: bar.fillColor

    padding: 10

    HBox {
        Note { id: sideLabel }
        Caption { objectName: "TextDie"; visible: false; color: Theme.negative; text: "已落败" }
    }
    Heading { objectName: "TextName"; Layout.minimumHeight: 52; horizontalAlignment: Text.AlignHCenter; text: "—" }
    Label { objectName: "TextEffect"; horizontalAlignment: Text.AlignHCenter }
    VBox {
        objectName: "PanelHP"

        VBox {
            objectName: "ImageBg"

            Bar { id: bar; implicitHeight: 16 }
            // Long figures shrink a little: a second line would make the card jump from blow to blow.
            Label {
                objectName: "TextPH"
                Layout.preferredHeight: 24
                font.pixelSize: Theme.smallSize
                fontSizeMode: Text.HorizontalFit
                horizontalAlignment: Text.AlignHCenter
                wrapMode: Text.NoWrap
                text: "—"
            }
        }
    }
}
