import QtQuick.Layouts
import Vantrel.Kit

// The page of the fate souls and of the dao thoughts.
Page {
    property alias note: noteLabel.text
    property alias emptyText: list.emptyText

    titleName: ""

    Card {
        Heading { objectName: "TextName" }
        Note { id: noteLabel }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { id: list }
    }
}
