import QtQuick

// A screen without a header: it stacks its children over the background and hides the screens behind it.
Layer {
    readonly property bool coversCanvas: true
    default property alias content: box.data

    color: Theme.background

    Rectangle {
        width: parent.width
        height: 300
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.backgroundTop }
            GradientStop { position: 1; color: Theme.background }
        }
    }
    VBox {
        id: box
        anchors.fill: parent
        anchors.margins: Theme.margin
        spacing: Theme.wideGap
    }
}
