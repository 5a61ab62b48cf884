import QtQuick

// The gold, centred name of a page or a dialog.
Label {
    color: Theme.gold
    font.pixelSize: Theme.titleSize
    horizontalAlignment: Text.AlignHCenter
}
