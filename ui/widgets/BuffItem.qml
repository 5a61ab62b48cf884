import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

HBox {
    spacing: Theme.margin

    Caption { objectName: "TextName"; Layout.alignment: Qt.AlignTop; color: Theme.gold }
    Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
}
