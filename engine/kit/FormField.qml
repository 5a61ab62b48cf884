import QtQuick.Layouts

// A caption and the field `fieldName` on one line.
HBox {
    property alias caption: captionLabel.text
    property alias fieldName: field.objectName
    property alias placeholder: field.placeholder
    property alias password: field.password

    Caption { id: captionLabel; Layout.preferredWidth: 80 }
    Field { id: field }
}
