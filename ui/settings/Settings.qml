import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Page {
    component Password: FormField {
        objectName: "PanelPassowrd"
        fieldName: "InputFieldPassword"
        password: true
    }
    component Repeated: Password {
        objectName: "PanelPassowrd2"
        caption: "确认密码"
        fieldName: "InputFieldPassword2"
        placeholder: "请再次输入"
    }

    title: "设置"

    ScrollView {
        objectName: ""

        Card {
            HBox {
                Heading { text: "界面缩放" }
                Button { objectName: "ButtonMinus"; implicitWidth: Theme.touch; text: "－" }
                Label {
                    objectName: "TextValue"
                    Layout.fillWidth: false
                    Layout.preferredWidth: 72
                    horizontalAlignment: Text.AlignHCenter
                    text: "{0}%"
                }
                Button { objectName: "ButtonPlus"; implicitWidth: Theme.touch; text: "＋" }
            }
        }
        Card {
            objectName: "PanelChangeUserName"
            overlay: Cover { text: "修改道号的次数可由轮回获得，或用功德兑换" }

            VBox {
                objectName: "PanelUserName"

                Heading { objectName: "TextWhite"; text: "修改道号（{0}）:" }
                HBox {
                    Field { objectName: "InputFieldUserName"; placeholder: "新的道号，最多六个字" }
                    Button { objectName: "ButtonUpdateUserName"; text: "修改" }
                }
            }
        }
        Card {
            objectName: "PanelChangePassword"

            Heading { text: "登录密码" }
            Password {
                objectName: "PanelPassowrdOld"
                caption: "旧密码"
                fieldName: "InputFieldPasswordOld"
                placeholder: "请输入旧密码"
            }
            Password { caption: "新密码"; placeholder: "请输入新密码" }
            Repeated {}
            HBox {
                Note { text: "修改后需要重新登录。" }
                Button { objectName: "ButtonUpdatePassword"; text: "修改" }
            }
        }
        Card {
            objectName: "PanelChangePassword2"
            overlay: Cover { text: "二级密码已设置" }

            Heading { text: "二级密码" }
            Password { caption: "二级密码"; placeholder: "请输入二级密码" }
            Repeated {}
            HBox {
                Note { text: "用于找回登录密码，只能设置一次。" }
                Button { objectName: "ButtonUpdatePassword"; text: "设置" }
            }
        }
    }
    HBox {
        spacing: Theme.wideGap

        Button { objectName: "ButtonDelete"; dangerous: true; wide: true; text: "删除账号" }
        Button { objectName: "ButtonLogout"; wide: true; text: "退出登录" }
    }
}
