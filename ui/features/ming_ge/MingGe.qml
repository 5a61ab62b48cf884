import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "命格"
    actions: Button { objectName: "ButtonAuto"; text: "开启自动" }

    Card {
        spacing: Theme.wideGap

        HBox {
            VBox {
                spacing: 4

                Note { text: "已激活命格（名称·品阶）" }
                Label { objectName: "TextMingGeSummary" }
            }
            Button { objectName: "ButtonMingGe"; primary: true; text: "命格" }
        }
        Divider {}
        HBox {
            VBox {
                spacing: 4

                Note { text: "持有命魂（位面·数量）" }
                Label { objectName: "TextMingHunSummary" }
            }
            Button { objectName: "ButtonMingHun"; text: "命魂" }
        }
    }
    Note { Layout.leftMargin: 4; text: "位面的三项条件达成后即可铸造，道心越多，每日次数越多。" }
    ScrollView { emptyText: "尚未到达可以铸造命格的位面" }
}
