import QtQuick
import Vantrel.Kit

Page {
    component Offer: Card {
        property alias name: heading.text
        property alias description: note.text
        property alias buttonName: button.objectName

        Heading { id: heading }
        Note { id: note }
        Divider {}
        HBox {
            spacing: Theme.margin

            VBox {
                Stat { caption: "剩余次数"; valueName: "TextCount" }
                Stat { caption: "价格"; valueName: "TextCost" }
            }
            Button { id: button; text: "兑换" }
        }
    }

    title: "商店"

    Card {
        Stat {
            objectName: "PanelGongDe"
            caption: "持有功德"
            valueName: "TextValue"
            value.font.pixelSize: Theme.titleSize
        }
    }
    TabBar {
        Tab { objectName: "ButtonGongDeShop"; checked: true; text: "功德商店" }
    }
    ScrollView {
        objectName: "PanelGongDeShop"

        Offer {
            objectName: "PanelChangeName"
            name: "修改道号"
            description: "获得一次修改道号的机会，在修炼的设置中使用。"
            buttonName: "ButtonBuyChangeName"
        }
        Offer {
            objectName: "PanelChangeZhongZu"
            name: "更换种族"
            description: "获得一次更换种族的机会，在界面的种族中使用。"
            buttonName: "ButtonBuyChangeZhongZu"
        }
    }
}
