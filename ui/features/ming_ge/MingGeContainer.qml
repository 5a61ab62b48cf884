import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "我的命格"

    Note { Layout.leftMargin: 4; text: "每个位面只能激活一个命格，激活后它的能力才会生效。" }
    ScrollView { emptyText: "暂无命格，铸造或熔铸命魂可以获得" }
}
