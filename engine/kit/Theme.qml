pragma Singleton
import QtQuick

// Every colour and measure of the game's look. No template names a colour of its own.
QtObject {
    readonly property color background: "#0E1419"
    readonly property color backgroundTop: "#18262E"
    readonly property color card: "#1B262D"
    readonly property color cardBorder: "#2E3F48"
    readonly property color button: "#24594F"
    readonly property color buttonBorder: "#3C7F71"
    readonly property color danger: "#5E2B2B"
    readonly property color dangerBorder: "#93453F"
    readonly property color gold: "#D9B96E"
    readonly property color goldBorder: "#F0DCA6"
    readonly property color text: "#EDE6D6"
    readonly property color caption: "#93A4AB"
    readonly property color positive: "#66FF66"
    readonly property color negative: "#FF6B5E"
    readonly property color fill: "#2F7A6B"
    readonly property color dim: "#B3000000"
    readonly property color veil: "#EB0E1419"

    readonly property int canvasWidth: 540
    readonly property int canvasHeight: 960
    readonly property int margin: 16
    readonly property int gap: 8
    readonly property int wideGap: 12
    readonly property int corner: 8
    readonly property int wideCorner: 10
    readonly property int touch: 46
    // One pixel at the least, or a border would fall between the pixels of a small window. The window keeps it so.
    property real hairline: 1

    readonly property int smallSize: 17
    readonly property int textSize: 18
    readonly property int headingSize: 21
    readonly property int titleSize: 28
}
