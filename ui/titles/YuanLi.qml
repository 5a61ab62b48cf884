import QtQuick
import Vantrel.Kit

Page {
    title: "愿力"

    Card {
        Stat {
            caption: "累计愿力"
            valueName: "TextYuanLi"
            spacing: Theme.margin

            Button { objectName: "ButtonGetYuanLi"; text: "获取" }
        }
        Stat {
            caption: "定制称号"
            valueName: "TextChengHao"
            spacing: Theme.margin

            Button { objectName: "ButtonActive" }
        }
    }
    Card {
        spacing: Theme.wideGap

        Heading { text: "定制称号" }
        Note { text: "亲手写下自己的称号；愿力越多，称号的品阶越高。" }
        HBox {
            Field { objectName: "InputFieldChengHao"; placeholder: "最多四个字，不含空格" }
            Button { objectName: "ButtonDingZhi"; primary: true; text: "定制" }
        }
    }
    Spacer {}
}
