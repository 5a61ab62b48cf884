import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

LockableCard {
    component Action: Button { implicitWidth: 108 }

    HBox {
        Heading { objectName: "TextName"; Layout.fillWidth: false }
        Note { objectName: "TextCount"; horizontalAlignment: Text.AlignRight }
    }
    HBox {
        VBox {
            Layout.preferredWidth: 1

            Label { objectName: "TextBuff"; font.pixelSize: Theme.smallSize }
            HBox {
                Note { objectName: "TextCost"; text: "需要境界{0}，道心{1}" }
                Caption { objectName: "TextStatus"; text: "已圆满，融合次数" }
                Label { objectName: "TextRongHeCount"; font.pixelSize: Theme.smallSize }
            }
        }
        Row {
            objectName: "PanelTwoTextAndButton"

            Action { objectName: "ButtonAction"; text: "悟道" }
        }
        Action { objectName: "ButtonRongHe"; text: "融合天道" }
        Action { objectName: "ButtonAutoRongHe"; text: "自动融合" }
    }
}
