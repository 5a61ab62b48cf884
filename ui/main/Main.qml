import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Backdrop {
    component Entry: Button {
        implicitHeight: 54
        font.pixelSize: Theme.textSize + 1
        wide: true
    }

    HBox {
        Layout.minimumHeight: 68

        Label { objectName: "TextName"; Layout.preferredWidth: 1; font.pixelSize: Theme.textSize + 1 }
        Title { objectName: "TextLevel"; Layout.fillWidth: false; color: Theme.text; font.pixelSize: 23 }
        Value { objectName: "TextAge"; Layout.preferredWidth: 1; font.pixelSize: Theme.textSize + 1 }
    }
    Card {
        spacing: 10

        Stat {
            objectName: "PanelTotalExp"
            caption: "当前修为"
            valueName: "TextValue"
            value.font.pixelSize: Theme.titleSize
        }
        Stat { objectName: "PanelExpSpeed"; caption: "修炼速度"; valueName: "TextValue" }
        Stat { objectName: "PanelExpNeeds"; caption: "突破所需"; valueName: "TextValue" }
        // The bar rests for a moment between two rounds, and the card must not jump then.
        TaskBar { Layout.minimumHeight: 26 }
        Button {
            objectName: "ButtonUpgrade"
            implicitHeight: 58
            font.pixelSize: 26
            primary: true
            wide: true
            text: "渡劫"
        }
    }
    Card {
        objectName: "PanelBuffAddedInformation"
        Layout.fillHeight: true

        HBox {
            Label { objectName: "TextTotalBuff"; font.pixelSize: Theme.smallSize }
            Button { objectName: "ButtonRanking"; text: "排行" }
        }
        Divider {}
        ScrollView { emptyText: "各项修炼的加成会列在这里" }
    }
    Card {
        objectName: "TestFunction"
        padding: Theme.gap

        HBox {
            HBox {
                objectName: "PanelExp"

                Field { objectName: "InputValue"; numeric: true; placeholder: "分钟" }
                Button { objectName: "ButtonAddExp"; implicitWidth: 80; text: "加修为" }
            }
            Spacer { Layout.fillHeight: false }
            HBox {
                objectName: "PanelLevel"

                Field { objectName: "InputValueLevel"; numeric: true; placeholder: "等级" }
                Field { objectName: "InputValueExpPower"; numeric: true; placeholder: "修为量级" }
                Button { objectName: "ButtonAddLevel"; implicitWidth: 80; text: "加等级" }
            }
        }
    }
    Tiles {
        columnSpacing: 10
        rowSpacing: 10

        Entry { objectName: "ButtonPractice"; text: "修炼" }
        Entry { objectName: "ButtonAd"; text: "道心" }
        Entry { objectName: "ButtonShare"; text: "仙缘" }
        Entry { objectName: "ButtonJieMian"; text: "界面" }
        Entry { objectName: "ButtonMiJing"; text: "秘境" }
        Entry { objectName: "ButtonShiDao"; text: "试道" }
        Entry { objectName: "ButtonDaoHang"; text: "道行" }
        Entry { objectName: "ButtonDaoGuo"; text: "道果" }
        Entry { objectName: "ButtonDaoYin"; text: "道音" }
    }
}
