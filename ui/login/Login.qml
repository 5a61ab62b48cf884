import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Backdrop {
    component UserName: FormField {
        objectName: "PanelUserName"
        caption: "账号"
        fieldName: "InputFieldUserName"
        placeholder: "请输入账号"
    }
    component Password: FormField {
        objectName: "PanelPassowrd"
        caption: "密码"
        fieldName: "InputFieldPassword"
        placeholder: "请输入密码"
        password: true
    }
    component Submit: Button {
        Layout.topMargin: Theme.gap
        implicitHeight: 56
        font.pixelSize: Theme.headingSize
        primary: true
        wide: true
    }

    Emblem { Layout.topMargin: 72; Layout.bottomMargin: 36 }
    TabBar {
        Tab { id: loginTab; objectName: "ButtonTabLogin"; checked: true; text: "登录" }
        Tab { id: registerTab; objectName: "ButtonTabRegister"; text: "注册" }
        Tab { id: resetTab; objectName: "ButtonTabReset"; text: "找回密码" }
    }
    Card {
        objectName: "LoginPanel"
        visible: loginTab.checked
        padding: 20
        spacing: Theme.wideGap

        UserName {}
        Password {}
        Submit { objectName: "ButtonLogin"; text: "进入游戏" }
    }
    Card {
        objectName: "RegisterPanel"
        visible: registerTab.checked
        padding: 20
        spacing: Theme.wideGap

        UserName {}
        Password {}
        FormField { caption: "确认密码"; fieldName: "InputFieldPassword2"; placeholder: "请再次输入密码"; password: true }
        FormField { caption: "道号"; fieldName: "InputFieldPlayerName"; placeholder: "角色的名字，最多六个字" }
        HBox {
            Caption { Layout.preferredWidth: 80; text: "性别" }
            Option { objectName: "ToggleMale"; Layout.fillWidth: true; exclusive: true; checked: true; text: "男" }
            Option { objectName: "ToggleFemale"; Layout.fillWidth: true; exclusive: true; text: "女" }
            Option { objectName: "ToggleUnknown"; Layout.fillWidth: true; exclusive: true; text: "保密" }
        }
        Submit { objectName: "ButtonRegister"; text: "注册账号" }
    }
    Card {
        objectName: "ResetPwdPanel"
        visible: resetTab.checked
        padding: 20
        spacing: Theme.wideGap

        UserName {}
        Password { caption: "二级密码"; placeholder: "请输入二级密码" }
        Note { text: "二级密码在游戏的设置中设定，可用来重置登录密码。" }
        Submit { objectName: "ButtonReset"; text: "重置密码" }
    }
    Spacer {}
}
