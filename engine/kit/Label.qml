import QtQuick
import QtQuick.Layouts

// Text that takes the width it is given and wraps.
Text {
    readonly property string control: "Text"

    Layout.fillWidth: true
    color: Theme.text
    font.pixelSize: Theme.textSize
    textFormat: Text.PlainText
    verticalAlignment: Text.AlignVCenter
    wrapMode: Text.Wrap
}
