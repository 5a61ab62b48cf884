import Vantrel.Kit

Dialog {
    buttons: Button { objectName: "ButtonClose"; text: "确定" }

    Label { objectName: "TextTemplate"; text: "first template" }
    Label { objectName: "TextLogic" }
    Label { objectName: "TextData" }
}
