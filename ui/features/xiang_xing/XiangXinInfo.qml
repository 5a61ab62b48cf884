import Vantrel.Kit

Dialog {
    title: "五行相性"
    buttons: Button { objectName: "ButtonYes"; wide: true; primary: true; text: "知道了" }

    component Topic: Label { color: Theme.gold }

    Label { text: "肉体蕴含金、木、水、火、土五种相性，每种提升两项战斗属性。等级最高的一种，便是道友的当前相性。" }
    Topic { text: "相克" }
    Label { text: "金克木，木克土，土克水，水克火，火克金。" }
    Topic { text: "相生" }
    Label { text: "金生水，水生木，木生火，火生土，土生金。" }
    Topic { text: "升级" }
    Label { text: "每级消耗一点相性点，以及仙缘和顿悟点。每飞升一界，等级上限提高35级。" }
    Topic { text: "重塑" }
    Label { text: "所有相性归零，返还全部相性点和八成仙缘，顿悟点不返还。" }
}
