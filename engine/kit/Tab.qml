import QtQuick
import QtQuick.Layouts

// One tab of a TabBar, with its label "Text".
Toggle {
    id: tab

    property alias text: label.text
    // The last tab draws the line on to the bar's end, under a shorter last row too.
    readonly property bool isLast: {
        if (!parent)
            return false
        const siblings = parent.children
        for (let i = siblings.length - 1; i >= 0; --i) {
            if (siblings[i].visible)
                return siblings[i] === tab
        }
        return false
    }

    Layout.fillWidth: true
    Layout.preferredWidth: 1
    exclusive: true

    Label {
        id: label
        objectName: "Text"
        anchors.centerIn: parent
        color: tab.checked ? Theme.gold : Theme.caption
        font.pixelSize: Theme.textSize + 1
    }
    Rectangle {
        anchors.bottom: parent.bottom
        width: tab.isLast && tab.parent ? tab.parent.width - tab.x : tab.width
        height: Theme.hairline
        color: Theme.cardBorder
    }
    Rectangle {
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom }
        visible: tab.checked
        height: 3
        color: Theme.gold
    }
}
