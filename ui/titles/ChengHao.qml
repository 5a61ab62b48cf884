import Vantrel.Kit

Page {
    title: "称号"
    actions: Button { objectName: "ButtonYuanLi"; implicitWidth: 84; text: "愿力" }

    Card {
        objectName: "PanelOptions"

        Stat {
            objectName: "PanelBuffer"
            caption: "称号修为加成"
            valueName: "TextBuffer"
            value.font.pixelSize: Theme.headingSize
        }
        Note { text: "同一时间只能激活一个称号。" }
    }
    ScrollView { emptyText: "尚未获得称号" }
}
