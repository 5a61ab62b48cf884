import QtQuick
import QtQuick.Layouts
import Vantrel.Kit

Page {
    title: "排行榜"

    TabBar {
        columns: 7

        Tab { id: sameArea; objectName: "ButtonRankingSameArea"; checked: true; text: "本界" }
        Tab { objectName: "ButtonRankingSameLevel"; text: "同阶" }
        Tab { id: daoHang; objectName: "ButtonRankingDaoHang"; text: "道行" }
        Tab { id: shiDao; objectName: "ButtonRankingShiDao"; text: "试道" }
        Tab { objectName: "ButtonRankingZhongZu"; text: "种族" }
        Tab { id: jinDi; objectName: "ButtonRankingJinDi"; text: "禁地" }
        Tab { id: chuDao; objectName: "ButtonRankingChuDao"; text: "初道" }
    }
    HBox {
        spacing: 0

        Caption { Layout.preferredWidth: 60; leftPadding: 11; text: "名次" }
        Caption { Layout.preferredWidth: 156; text: "道号" }
        Caption { text: sameArea.checked ? "境界·仙缘" : "境界" }
        Note {
            horizontalAlignment: Text.AlignRight
            rightPadding: Theme.wideGap
            text: daoHang.checked ? "道行" : shiDao.checked ? "试道积分" : jinDi.checked ? "禁地层数" : chuDao.checked ? "初道" : "修行年岁"
        }
    }
    VBox {
        objectName: "PanelContent"
        Layout.fillHeight: true

        ScrollView { spacing: Theme.gap; emptyText: "榜上暂无道友" }
    }
    Card {
        objectName: "MyRanking"

        HBox {
            Heading { objectName: "TextRanking"; color: Theme.gold; text: "我的排名 未上榜" }
            Caption { objectName: "TextWhite" }
        }
    }
}
