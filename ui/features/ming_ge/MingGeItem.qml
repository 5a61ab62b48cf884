import QtQuick
import Vantrel.Kit

Card {
    VBox {
        objectName: "ContentItem"

        HBox {
            objectName: "PanelTwoText"

            Heading { objectName: "TextName" }
            Caption { objectName: "TextStatus"; color: Theme.gold; text: "已激活" }
        }
        Note { objectName: "TextCost" }
    }
    Divider {}
    // The abilities are few and all stand in the open: a list that scrolled would catch the page's drags.
    VBox {
        objectName: "PanelMingGeItem"

        VBox {
            objectName: "ScrollViewVertical"

            VBox {
                objectName: "Viewport"

                VBox { objectName: "Content"; spacing: 6 }
            }
        }
    }
    Divider {}
    HBox {
        Button { objectName: "ButtonRongLian"; dangerous: true; text: "熔炼" }
        Spacer {}
        Button { objectName: "ButtonUse"; text: "激活" }
        Button { objectName: "ButtonShengJie"; text: "升阶" }
        Button { objectName: "ButtonChongZhu"; text: "重铸" }
    }
}
