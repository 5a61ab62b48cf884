import Vantrel.Kit

StackDialog {
    stackName: "TextDaoNian"
    message: "【合道】合为更高一阶\n消耗 {0}\n获得 {1}\n\n"
           + "【凝道】凝成同阶道果\n消耗 {5}、{4}顿悟点、{2}仙缘、{3}道心\n获得 {6}\n\n"
           + "【化灵】四阶起可化为道灵\n消耗 {7}、{8}顿悟点\n获得 {9}"
    buttons: [
        Button { objectName: "ButtonClose"; wide: true; text: "关闭" },
        Button { objectName: "ButtonHuaLing"; wide: true; text: "化灵" },
        Button { objectName: "ButtonNingDao"; wide: true; text: "凝道" },
        Button { objectName: "ButtonHeDao"; wide: true; primary: true; text: "合道" }
    ]
}
