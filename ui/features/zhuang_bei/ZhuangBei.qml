import Vantrel.Kit

Page {
    title: "装备"

    Card {
        Stat { caption: "最高品阶"; valueName: "TextLevel" }
        Stat { caption: "器灵"; valueName: "TextQiLing" }
        Stat { caption: "强化石"; valueName: "TextQiangHuaShi" }
        Note { text: "品阶受器道与炼器炉等级所限，强化可能失败。" }
    }
    ScrollView {}
}
