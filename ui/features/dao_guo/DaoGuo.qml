import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "道果"
    actions: Button { objectName: "ButtonDaoNian"; implicitWidth: 84; text: "道念" }

    Card {
        HBox {
            Caption { text: "持有道果" }
            Label { objectName: "TextDaoGuoCount" }
            Stat { caption: "道源加成"; valueName: "TextDaoYuan"; Layout.fillWidth: false }
        }
        Stat { caption: "已激活"; valueName: "TextDaoGuo"; value.font.pixelSize: Theme.smallSize }
        Stat { caption: "道灵"; valueName: "TextDaoLing"; value.font.pixelSize: Theme.smallSize }
        Divider {}
        Note { objectName: "TextDescription"; text: "最多持有{0}枚、激活{1}枚；激活同源道果越多，加成越高。" }
    }
    VBox {
        objectName: "TabBarToggleGroupDaoGuo"

        VBox {
            objectName: "GirdLayout"

            VBox {
                objectName: "Viewport"

                TabBar {
                    objectName: "Content"

                    Tab { objectName: "ButtonDaoGuoAll"; text: "全部"; checked: true }
                    Tab { objectName: "ButtonDaoGuoWu"; text: "无之道" }
                    Tab { objectName: "ButtonDaoGuoZhi"; text: "止之道" }
                    Tab { objectName: "ButtonDaoGuoJing"; text: "境之道" }
                }
            }
        }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { emptyText: "暂无道果，融合天道可得" }
    }
}
