import Vantrel.Kit

UpgradeCard { noteName: "TextType" }
