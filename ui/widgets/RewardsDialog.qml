import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Dialog {
    buttons: Button { objectName: "ButtonYes"; wide: true; primary: true; text: "确定" }

    Label {
        objectName: "ShiDaoRewards"
        Layout.minimumHeight: 72
        horizontalAlignment: Text.AlignHCenter
        lineHeight: 1.25
    }
}
