import Vantrel.Kit

Page {
    title: "圣言"

    Card {
        Stat { caption: "已悟道法"; valueName: "TextDaoFa" }
        Stat { caption: "圣言（已用/上限）"; valueName: "TextShengYan" }
        Note { text: "激活的道法在战斗中自上而下施展，每次使用占用圣言。再按一次“已激活”即可收回圣言。" }
    }
    ScrollView { emptyText: "暂无可激活的道法，请先修习被动以外的道法" }
}
