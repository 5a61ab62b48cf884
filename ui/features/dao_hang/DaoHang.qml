import Vantrel.Kit

Page {
    title: "道行"

    Card {
        Stat { caption: "道行"; valueName: "TextDaoHang"; value.font.pixelSize: Theme.titleSize }
        Stat { caption: "道心"; valueName: "TextDaoXin" }
        Stat { caption: "修为"; valueName: "TextExp" }
        Stat { objectName: "PanelWuDao"; caption: "同时悟道"; valueName: "TextWuDao" }
        Note { text: "投入道心参悟大道；道心涣散后，消耗修为且收获渐少。" }
    }
    ScrollView { emptyText: "将一条大道感悟圆满，即可在此参悟" }
}
