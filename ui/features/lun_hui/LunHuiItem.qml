import QtQuick.Layouts
import Vantrel.Kit

Card {
    HBox {
        Heading { objectName: "TextName" }
        Caption { objectName: "TextCount" }
    }
    Note { objectName: "TextDescription" }
    HBox {
        Layout.minimumHeight: Theme.touch

        Label { objectName: "TextBuff"; text: "修炼速度 +{0}" }
        HBox {
            Layout.fillWidth: false
            visible: !lock.visible

            Button { objectName: "ButtonAction"; text: "开启轮回" }
        }
        Caption { objectName: "TextStatus"; visible: false; color: Theme.positive; text: "已渡此劫" }
    }
    Divider { visible: lock.visible }
    LockPanel { id: lock }
}
