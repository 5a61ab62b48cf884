import QtQuick

// Makes its parent clickable, and a little larger for as long as the pointer presses on it.
MouseArea {
    anchors.fill: parent
    onContainsPressChanged: parent.scale = containsPress ? 1.05 : 1
    // Ends the editing of a field, so that its number is in range before the click reads it.
    onPressed: forceActiveFocus()
}
