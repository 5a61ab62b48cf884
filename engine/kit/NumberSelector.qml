import QtQuick.Layouts

// A number field between a minus and a plus button.
HBox {
    property alias text: field.text

    objectName: "NumberSelector"
    Layout.fillWidth: false

    Button { objectName: "ButtonDecrease"; implicitWidth: Theme.touch; text: "－" }
    Field { id: field; objectName: "InputField"; numeric: true; text: "1" }
    Button { objectName: "ButtonIncrease"; implicitWidth: Theme.touch; text: "＋" }
}
