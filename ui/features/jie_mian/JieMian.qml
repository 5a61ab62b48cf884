import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "界面"

    component Line: Stat { Layout.minimumHeight: Theme.touch; spacing: Theme.wideGap; text: "—" }

    Card {
        Line {
            objectName: "TextBuffer"
            caption: "道种修炼加成"
            valueName: "TextBuffer"

            Button { objectName: "ButtonZhongZu"; text: "种族" }
        }
        Line {
            caption: "此界道种 / 破界所需"
            valueName: "TextDaoZhong"

            Button { objectName: "ButtonDaoZhong"; text: "感悟" }
        }
        Line {
            spacing: 0
            caption: "破界所需大道"
            valueName: "TextDaDao"

            HBox {
                objectName: "PanelDaDao"
                Layout.fillWidth: false

                Button { objectName: "ButtonPoJie"; Layout.leftMargin: Theme.wideGap; primary: true; text: "破界" }
            }
            Title {
                objectName: "TextPoJie"
                Layout.fillWidth: false
                Layout.leftMargin: Theme.wideGap
                Layout.preferredWidth: 92
                font.pixelSize: Theme.textSize
                text: "已破界"
            }
        }
        Divider {}
        Note { text: "感悟此界的道种可以加快修炼。道种充足、境界与大道都圆满之后，方可破界飞升。" }
    }
    ScrollView { emptyText: "正在感应诸天万界…" }
}
