import QtQuick
import QtQuick.Layouts

// Takes the room that is left in a box.
Item {
    Layout.fillWidth: true
    Layout.fillHeight: true
}
