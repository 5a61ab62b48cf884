import QtQuick

// A lock panel that lies over a card, as its `overlay`, and lets no click through. It starts hidden.
Panel {
    property alias text: panel.text

    objectName: "HideItem"
    anchors.fill: parent
    visible: false
    color: Theme.veil

    MouseArea { anchors.fill: parent }
    LockPanel { id: panel; objectName: ""; anchors.fill: parent; visible: true }
}
