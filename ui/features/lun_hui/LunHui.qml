import Vantrel.Kit

Page {
    title: "轮回"

    Card {
        Stat { objectName: "PanelLunHui"; caption: "已渡轮回"; valueName: "TextCount" }
        Stat {
            id: bonus
            objectName: "PanelBuffer"
            caption: "修炼速度加成"
            valueName: "TextBuffer"

            Caption { visible: !bonus.text; text: "无加成" }
        }
        Divider {}
        Note { text: "轮回后从修真界重新修炼，修为、顿悟点和修炼进度都会清空，换来永久的修炼速度加成。加成以渡过的最高一世为准。" }
    }
    ScrollView { emptyText: "境界尚浅，轮回未现" }
}
