import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Page {
    component Entry: Button {
        implicitWidth: (Theme.canvasWidth - 2 * Theme.margin - 3 * Theme.gap) / 4
        implicitHeight: 58
        font.pixelSize: Theme.headingSize
    }

    title: "修炼"
    actions: [
        Button { objectName: "ButtonPlayerTitle"; implicitWidth: 76; text: "称号" },
        Button { objectName: "ButtonSetting"; implicitWidth: 76; text: "设置" }
    ]

    Grid {
        columns: 4
        spacing: Theme.gap

        Entry { objectName: "ButtonLianDan" }
        Entry { objectName: "ButtonLianQi" }
        Entry { objectName: "ButtonZiZhi" }
        Entry { objectName: "ButtonRouTi" }
        Entry { objectName: "ButtonLingHun" }
        Entry { objectName: "ButtonGongFa" }
        Entry { objectName: "ButtonBenMing" }
        Entry { objectName: "ButtonZhenFa" }
        Entry { objectName: "ButtonZhiFu" }
        Entry { objectName: "ButtonKuiLei" }
        Entry { objectName: "ButtonChongWu" }
        Entry { objectName: "ButtonLiLian" }
        Entry { objectName: "ButtonZongMen" }
        Entry { objectName: "ButtonDaoTu" }
        Entry { objectName: "ButtonDaoLv" }
        Entry { objectName: "ButtonZhuanSheng" }
    }
    Note { text: "法门随境界提升逐一开启，带“！”的尚可精进。" }
    Card {
        Layout.fillHeight: true

        Heading { text: "修真日志" }
        Divider {}
        ScrollView {
            objectName: ""

            Label { objectName: "TextVantrelLog"; font.pixelSize: Theme.smallSize; lineHeight: 1.3 }
        }
    }
}
