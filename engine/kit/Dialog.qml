import QtQuick
import QtQuick.Layouts

// A card over the dimmed "ButtonMask": the title "Header/TextName", a body that scrolls when it is long, and `buttons`.
Layer {
    id: dialog

    default property alias content: body.content
    property alias title: titleLabel.text
    // Empty when the title is the dialog's own "TextName".
    property alias headerName: header.objectName
    property alias buttons: buttonBox.data

    MouseArea {
        id: mask

        readonly property string control: "Button"

        signal activated

        objectName: "ButtonMask"
        anchors.fill: parent
        onClicked: mask.activated()
    }
    Card {
        anchors.centerIn: parent
        width: parent.width - 4 * Theme.margin
        padding: 20
        spacing: Theme.margin
        border.color: Theme.buttonBorder
        overlay: Blocker { z: -1 }

        VBox {
            id: header
            objectName: "Header"
            spacing: Theme.wideGap

            Title { id: titleLabel; objectName: "TextName"; font.pixelSize: 24 }
            Divider {}
        }
        ScrollView { id: body; objectName: ""; Layout.preferredHeight: Math.min(contentHeight, dialog.height - 280) }
        HBox { id: buttonBox; spacing: Theme.wideGap }
    }
}
