import Vantrel.Kit

Page {
    title: "天道馈赠"

    ScrollView { emptyText: "暂无馈赠，静候天时" }
}
