import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

// One location's stacks, three to a line.
Card {
    spacing: Theme.wideGap

    HBox {
        Heading { objectName: "TextName" }
        Caption { text: "合计" }
        Label { objectName: "TextCount"; Layout.fillWidth: false }
    }
    Grid { objectName: "Content"; Layout.fillWidth: true; columns: 3; spacing: Theme.gap }
}
