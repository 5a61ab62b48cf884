import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "道术"

    Card {
        Stat { caption: "当前修为"; valueName: "TextExp" }
        Stat { caption: "顿悟点"; valueName: "TextDunWuDian" }
    }
    VBox { objectName: "PanelContent"; Layout.fillHeight: true; ScrollView {} }
}
