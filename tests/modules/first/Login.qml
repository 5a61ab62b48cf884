import QtQuick
import Vantrel.Kit

Dialog {
    buttons: Button { objectName: "ButtonClose"; text: "确定" }

    Label { objectName: "TextTemplate"; text: "first template" }
    Label { objectName: "TextLogic" }
    Label { objectName: "TextData" }

    // Something for each command of vantrel-drive to work on.
    Label { id: pressed; objectName: "TextPressed" }
    Field { objectName: "InputField" }
    Button { objectName: "ButtonInactive"; visible: false }
    Button { objectName: "ButtonDisabled"; enabled: false }
    Item {
        implicitWidth: 100
        implicitHeight: 44

        Button { objectName: "ButtonCovered"; anchors.fill: parent }
        Blocker {}
    }
    Repeater {
        model: 20

        Button {
            required property int index

            objectName: "ButtonRow"
            onActivated: pressed.text += index + " "
        }
    }
}
