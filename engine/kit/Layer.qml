import QtQuick

// The root of anything that lies over the whole canvas.
Rectangle {
    width: parent ? parent.width : Theme.canvasWidth
    height: parent ? parent.height : Theme.canvasHeight
    color: Theme.dim

    Blocker {}
}
