import Vantrel.Kit

Page {
    title: "道音"

    Card {
        Stat { caption: "道音"; valueName: "TextDaoYin"; value.font.pixelSize: Theme.titleSize }
        Stat { caption: "潜能"; valueName: "TextQianNeng" }
        Stat { caption: "今日闻道"; valueName: "TextCount" }
        Note { text: "闻道可得道音；循着道音闯荡福地，可得潜能。" }
        TaskBar {}
        Button { objectName: "ButtonWenDao"; primary: true; wide: true; text: "闻道" }
    }
    ScrollView { emptyText: "将高阶福地探索完毕，即可在此闯荡" }
}
