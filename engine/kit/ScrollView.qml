import QtQuick
import QtQuick.Layouts

// Takes the room that is left and scrolls what stands under "Viewport/Content". Without a name it adds nothing to
// the paths of what it scrolls.
Item {
    id: view

    readonly property string control: "ScrollView"
    default property alias content: rows.data
    property alias spacing: rows.spacing
    // Shown while no row is.
    property alias emptyText: emptyNote.text
    readonly property alias contentHeight: viewport.contentHeight

    function scrollToTop() {
        viewport.cancelFlick()
        viewport.contentY = 0
    }

    objectName: "ScrollViewVertical"
    Layout.fillWidth: true
    Layout.fillHeight: true

    Flickable {
        id: viewport
        objectName: view.objectName ? "Viewport" : ""
        anchors.fill: parent
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        contentHeight: rows.implicitHeight
        flickableDirection: Flickable.VerticalFlick

        VBox { id: rows; objectName: view.objectName ? "Content" : ""; width: viewport.width; spacing: 10 }
    }
    Rectangle {
        x: parent.width + 5
        y: viewport.visibleArea.yPosition * viewport.height
        width: 3
        height: viewport.visibleArea.heightRatio * viewport.height
        visible: viewport.contentHeight > viewport.height + 1
        color: Theme.buttonBorder
    }
    Note { id: emptyNote; anchors.centerIn: parent; visible: rows.implicitHeight === 0 }
}
