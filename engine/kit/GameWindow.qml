import QtQuick

// The canvas is as wide as the window allows while it stays at least 960 high, and takes all the height there is.
Window {
    id: window

    property alias canvasName: canvas.objectName
    readonly property Item canvas: canvas
    readonly property real zoom: Math.min(width / Theme.canvasWidth, height / Theme.canvasHeight)

    height: Math.max(minimumHeight, Math.min(Theme.canvasHeight, Screen.desktopAvailableHeight - 64))
    minimumWidth: Theme.canvasWidth / 2
    minimumHeight: Theme.canvasHeight / 2
    color: Theme.background

    Component.onCompleted: {
        width = Math.round(height * Theme.canvasWidth / Theme.canvasHeight)
        visible = true
    }

    Binding {
        target: Theme
        property: "hairline"
        value: 1 / Math.min(1, Math.max(0.3, window.zoom * canvas.verticalScale))
    }
    Item {
        x: Math.round((window.width - width * scale) / 2)
        width: Theme.canvasWidth
        height: window.zoom > 0 ? Math.round(window.height / window.zoom) : Theme.canvasHeight
        scale: window.zoom
        transformOrigin: Item.TopLeft

        Item {
            id: canvas

            readonly property string control: "Canvas"
            property real topInset
            property real bottomInset
            property real verticalScale: 1

            y: topInset
            width: parent.width
            height: parent.height - topInset - bottomInset
            transform: Scale { origin.y: canvas.height / 2; yScale: canvas.verticalScale }
        }
    }
}
