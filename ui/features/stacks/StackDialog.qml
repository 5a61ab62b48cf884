import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

// The dialog on a stack, whose grade and count stand in the label `stackName`.
Dialog {
    property alias stackName: stack.valueName
    // The format that tells what each action takes and yields.
    property alias message: messageLabel.text

    headerName: ""

    Stat { id: stack; caption: "持有" }
    HBox {
        Note { text: "选择数量" }
        NumberSelector {}
    }
    Divider {}
    Label { id: messageLabel; objectName: "TextMessage"; Layout.topMargin: 4; lineHeight: 1.2 }
}
