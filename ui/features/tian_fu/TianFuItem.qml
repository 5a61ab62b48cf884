import Vantrel.Kit

UpgradeCard {
    noteName: "TextUse"
    buttons: [
        Button { id: use; objectName: "ButtonUse" },
        // The button of the talent in use is hidden, so its label is repeated here.
        Caption { visible: use.text === "已激活"; color: Theme.gold; text: use.text }
    ]
}
