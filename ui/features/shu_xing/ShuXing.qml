import Vantrel.Kit

Page {
    title: "属性"

    component Chapter: Card {
        property alias title: heading.text
        property alias text: body.text

        Heading { id: heading; color: Theme.gold }
        Divider {}
        VBox {
            objectName: "PanelBase"

            VBox {
                objectName: "PanelFillTwoText"

                Label { id: body; objectName: "TextBuff"; lineHeight: 1.3 }
            }
        }
    }

    Chapter {
        objectName: "PanelBase"
        title: "基础属性"
        text: "道行是一切属性的根基，道行越深，属性越高。\n攻击：决定出手造成的伤害\n防御：减少受到的伤害\n血量：耗尽便会落败\n暴击：更容易打出重击\n闪避：更容易躲开攻击\n速度：快的一方抢先出手"
    }
    Chapter {
        objectName: "PanelAttributes"
        title: "属性加成"
        text: "以下加成依次作用在基础属性之上。\n道果：已激活的道果提升各自的属性\n相性：每种相性提升两项属性\n道法：未列入圣言的道法提升一项属性\n道源：提升全部属性\n种族：种族加成与已激活的天赋\n装备：直接增加属性数值"
    }
    Spacer {}
}
