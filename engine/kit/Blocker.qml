import QtQuick

// Keeps clicks and the wheel from what lies behind its parent, and ends the editing of a field.
MouseArea {
    anchors.fill: parent
    acceptedButtons: Qt.AllButtons
    onPressed: forceActiveFocus()
    onWheel: wheel => wheel.accepted = true
}
