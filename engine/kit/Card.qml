import QtQuick
import QtQuick.Layouts

// A panel that stacks its children and grows with them. It is also the root of a list's row.
Panel {
    id: card

    default property alias content: box.data
    // Items that lie over the whole card, such as a Cover.
    property alias overlay: card.data
    property alias spacing: box.spacing
    property int padding: 14

    Layout.fillWidth: true
    // A row has its width before it has a list, so that its text is wrapped once.
    implicitWidth: Theme.canvasWidth - 2 * Theme.margin
    implicitHeight: box.implicitHeight + 2 * padding

    VBox {
        id: box
        anchors.fill: parent
        anchors.margins: card.padding
    }
}
