import Vantrel.Kit

Page {
    title: "道法"
    actions: Button { objectName: "ButtonShengYan"; implicitWidth: 84; text: "圣言" }

    Card {
        Stat { caption: "道音"; valueName: "TextDaoYin" }
        Stat { caption: "潜能"; valueName: "TextQianNeng" }
        Stat { caption: "顿悟点"; valueName: "TextDunWuDian" }
        Stat { caption: "已悟道法（道法值）"; valueName: "TextDaoFa" }
        CountButton { objectName: "ButtonXunDao"; primary: true; wide: true; text: "寻道" }
        TaskBar {}
    }
    ScrollView { emptyText: "尚无道法，寻道可积累道法值，领悟新的道法" }
}
