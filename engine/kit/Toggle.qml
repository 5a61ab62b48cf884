import QtQuick

// What a Tab and an Option share. The exclusive toggles under one parent are a group, of which one is on.
Item {
    id: toggle

    readonly property string control: "Toggle"
    property bool checked
    property bool exclusive

    signal activated

    implicitHeight: Theme.touch

    onCheckedChanged: {
        if (checked && exclusive && parent) {
            for (const other of Array.from(parent.children)) {
                if (other !== toggle && other.exclusive)
                    other.checked = false
            }
        }
        activated()
    }

    ButtonEffect { onClicked: toggle.checked = toggle.exclusive || !toggle.checked }
}
