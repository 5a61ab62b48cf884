import QtQuick
import Vantrel.Kit

// A stack as a button, dark so that the colour of its grade can be read.
Pressable {
    width: parent ? Math.floor((parent.width - 2 * Theme.gap) / 3) : 0
    implicitHeight: 68
    color: Theme.background

    Label { objectName: "TextName"; y: 10; anchors.horizontalCenter: parent.horizontalCenter }
    Note { objectName: "TextCount"; y: 36; anchors.horizontalCenter: parent.horizontalCenter }
}
