import Vantrel.Kit

Page {
    title: "机缘"

    Note { text: "机缘得自伏魔，每次领取消耗一份，所得在下列范围之内。" }
    ScrollView { emptyText: "机缘已尽，可再去伏魔" }
}
