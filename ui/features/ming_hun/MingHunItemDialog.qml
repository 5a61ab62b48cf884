import Vantrel.Kit

StackDialog {
    stackName: "TextMingHun"
    message: "【熔炼】合为更高一阶\n消耗 {0}\n获得 {1}\n\n"
           + "【熔铸】铸成同阶命格\n消耗 {3}、{2}顿悟点\n获得 {4}"
    buttons: [
        Button { objectName: "ButtonClose"; wide: true; text: "关闭" },
        Button { objectName: "ButtonRongZhu"; wide: true; text: "熔铸" },
        Button { objectName: "ButtonRongLian"; wide: true; primary: true; text: "熔炼" }
    ]
}
