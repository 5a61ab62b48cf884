import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

// The row of something that is raised level by level: "TextName" and "TextCount", the description `noteName`, the bonus
// "TextBuff" over the row's further buttons, and the cost "TextCost" over "ButtonAction".
Card {
    property alias noteName: note.objectName
    property alias buttons: buttonBox.data

    HBox {
        spacing: Theme.wideGap

        VBox {
            Layout.alignment: Qt.AlignTop

            HBox {
                Heading { objectName: "TextName" }
                Caption { text: "等级" }
                Caption { objectName: "TextCount"; color: Theme.text }
            }
            Note { id: note }
            Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
            HBox { id: buttonBox }
        }
        Divider { Layout.fillWidth: false; Layout.fillHeight: true; implicitWidth: 1 }
        VBox {
            Layout.fillWidth: false
            Layout.fillHeight: true
            Layout.preferredWidth: 112

            Note { objectName: "TextCost"; Layout.fillHeight: true; verticalAlignment: Text.AlignTop }
            Button { objectName: "ButtonAction"; wide: true; text: "升级" }
        }
    }
}
