import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Backdrop {
    component Side: ScrollView {
        Layout.preferredWidth: 1
        Layout.preferredHeight: contentHeight
    }

    Title { Layout.preferredHeight: 52; text: "斗法" }
    HBox {
        Side {
            objectName: "ScrollViewAttacker"

            BattleUnitLeft { objectName: "BattleUnitLeft" }
        }
        Side {
            objectName: "ScrollViewDefender"

            BattleUnitRight { objectName: "BattleUnitRight" }
        }
    }
    Card {
        Layout.fillHeight: true

        Note { text: "战况（最新在上）" }
        Divider {}
        ScrollView {
            objectName: ""

            VBox {
                objectName: "LogView"

                VBox {
                    objectName: "Image"

                    Label { objectName: "TextBattleLog"; lineHeight: 1.3 }
                }
            }
        }
    }
    HBox {
        spacing: Theme.wideGap

        Button { objectName: "ButtonClose"; implicitHeight: 54; wide: true; text: "退出" }
        Button { objectName: "ButtonNext"; implicitHeight: 54; wide: true; primary: true; text: "挑战下一层" }
    }
}
