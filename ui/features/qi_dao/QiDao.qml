import Vantrel.Kit

Page {
    title: "器道"

    Card {
        Stat {
            caption: "器道"
            valueName: "TextLevel"

            Button { objectName: "ButtonXiuLian"; primary: true; text: "修炼" }
        }
        Stat {
            caption: "炼器炉"
            valueName: "TextLuDing"

            Button { objectName: "ButtonUpgradeLuDing"; text: "升级" }
        }
        Divider {}
        Stat { caption: "器灵"; valueName: "TextQiLing" }
        Stat { caption: "强化石"; valueName: "TextQiangHuaShi" }
        Note { text: "修炼器道消耗顿悟点，高阶时另需道音与潜能。" }
    }
    HBox {
        Note { text: "战胜器灵后即可扫荡，每分钟一轮。" }
        Caption { objectName: "TextSaoDang" }
    }
    ScrollView { emptyText: "飞升之后，方可挑战各界器灵" }
}
