import QtQuick.Layouts
import Vantrel.Kit

HBox {
    spacing: Theme.wideGap

    Label { objectName: "TextName"; Layout.minimumHeight: Theme.touch }
    Caption { objectName: "TextCount" }
    Button { objectName: "ButtonCuiLian"; text: "淬炼" }
}
