import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "{0}·伏魔"

    Card {
        spacing: Theme.wideGap

        Title { objectName: "TextBossName"; Layout.minimumHeight: 52; color: Theme.text; font.pixelSize: 24 }
        Note { objectName: "TextBossInfo"; text: "{0}正在本界肆虐。参与伏魔可得初道、界源与机缘，击杀天魔另有额外机缘。" }
        Divider {}
        Stat { caption: "初道"; valueName: "TextChuDao" }
        Stat { caption: "界源"; valueName: "TextJieYuan" }
        HBox {
            spacing: Theme.wideGap

            Button { objectName: "ButtonJiYuan"; implicitHeight: 54; wide: true; text: "我的机缘" }
            Button { objectName: "ButtonZhanDou"; implicitHeight: 54; wide: true; primary: true; text: "讨伐天魔" }
        }
    }
    Card {
        Layout.fillHeight: true

        Note { text: "伏魔记录" }
        Divider {}
        ScrollView {
            objectName: ""

            Label { objectName: "TextBossLog"; lineHeight: 1.3 }
        }
    }
}
