UpgradeCard { noteName: "TextType" }
