import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Page {
    // A figure under its caption, and the action that changes it.
    component Entry: HBox {
        property alias caption: captionLabel.text
        property alias valueName: valueLabel.objectName

        VBox {
            spacing: 4

            Note { id: captionLabel }
            Label { id: valueLabel }
        }
    }

    title: "{0}·试道"

    Card {
        spacing: Theme.wideGap

        Entry {
            objectName: "PanelSuiJiShiDao"
            caption: "胜场/总场【胜率】【今日次数】"
            valueName: "TextCount"

            Button { objectName: "ButtonSuiJi"; implicitWidth: 112; primary: true; text: "随机比试" }
        }
        Divider {}
        VBox {
            Stat {
                objectName: "PanelGuDingShiDao"
                caption: "试道积分"
                valueName: "TextTianDao"
                value.horizontalAlignment: Text.AlignLeft
            }
            HBox {
                Field { objectName: "InputFieldUserName"; placeholder: "输入本界道友的道号" }
                Button { objectName: "ButtonTiaoZhang"; implicitWidth: 112; text: "挑战" }
            }
        }
        Divider {}
        Entry {
            objectName: "PanelShiDaoAd"
            caption: "观看广告得增益（今日已用）"
            valueName: "TextDescription"

            Button { objectName: "ButtonAd"; implicitWidth: 112; text: "天道之力" }
        }
        Divider {}
        HBox {
            Entry { objectName: "PanelShiJieBoss"; caption: "击杀天魔/总场【今日次数】"; valueName: "TextCount" }
            Button { objectName: "ButtonFuMo"; implicitWidth: 112; text: "伏魔" }
        }
    }
    Card {
        Layout.fillHeight: true

        Note { text: log.text ? "试道记录" : "暂无试道记录" }
        Divider {}
        ScrollView {
            objectName: ""

            Label { id: log; objectName: "TextShiDaoLog"; lineHeight: 1.3 }
        }
    }
}
