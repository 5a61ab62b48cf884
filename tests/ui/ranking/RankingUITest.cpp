/*
 * Feeds the ranking screen lists of its own making and compares the rows as they are drawn.
 * OpenUnanswered turns the server off and leaves the screen loading; List delivers records and
 * lets the screen settle, which also lifts the loading panel from the tabs. Row then flattens a
 * drawn row into one line for comparison.
 */
#include "ui/ranking/RankingUI.h"

#include "engine/files/Descriptor.h"
#include "host/Config.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"

#include <QQuickItem>
#include <QTextDocument>
#include <arpa/inet.h>
#include <poll.h>

namespace Vantrel::Client::UI
{

using namespace Testing;

class RankingUITest : public ScreenTest
{
protected:
    void OpenUnanswered()
    {
        SignInLateGame();
        ServerRuns = false;
        Open<RankingUI>();
    }

    void List(std::vector<RankingRecord> records)
    {
        Deliver(Answer<RankingResponseModel>([&](auto& answer) { answer.RankingRecords = std::move(records); }));
        Settle();
    }

    static std::string Row(std::size_t index)
    {
        std::vector<std::string> cells;
        for (const std::string cell : {"TextIndex", "TextName", "TextLevel", "TextAge"})
            cells.push_back(PlainTextOf("RankingItem/" + cell, index));
        return Replace(Join(cells, " | "), "\r\n", "/");
    }
};

TEST_F(RankingUITest, ShowsTheRowsAndTheOwnRank)
{
    OpenUnanswered();
    EXPECT_THROW(Click("ButtonRankingDaoHang"), std::exception) << "the loading panel covers the tabs";
    List({{.Id = 1,
           .Name = "甲{0}",
           .Level = 15,
           .Age = 8'640'000,
           .ChengHaoCount = 2,
           .ChengHaoId = 3,
           .XianYuan = 36,
           .LunHui = "[2,1]",
           .ZhongZuId = 2,
           .IsZuZhang = 1},
          {.Id = 2, .Name = "云游子", .Level = 11, .ChengHaoId = 8, .LunHui = "[]", .ZhongZuId = 1},
          {.Id = 3, .Name = "丙", .Level = 11, .ChengHaoId = 99, .LunHui = "[99]", .ZhongZuId = 99}});
    // An age of 8,640,000 gives 10 years, 864,000 to the year. The braces in the name must come
    // through as they are.
    EXPECT_EQ(Row(0), "1 | 灵界先驱/甲{0} | 二世·问心劫/练气·五阶·36 | 魔族·族长/10年");
    EXPECT_EQ(Row(1), "2 | 百战不殆/云游子 | 练气·一阶·0 | 人族/0年");
    // The 99 given for title, LunHui and race leads to no text; those parts drop out and the row
    // still stands.
    EXPECT_EQ(Row(2), "3 | 丙 | 练气·一阶·0 | 0年");
    EXPECT_EQ(TextOf("MyRanking/TextRanking"), "我的排名 2");

    Click("ButtonRankingDaoHang");
    List({});
    // An empty list takes away the rows but not the own rank.
    EXPECT_EQ(CountOf("RankingItem"), 0);
    EXPECT_EQ(TextOf("MyRanking/TextRanking"), "我的排名 2");
}

TEST_F(RankingUITest, EachListShowsWhatItRanksBy)
{
    OpenUnanswered();
    RankingRecord record{.Id = 1,
                         .Name = "甲",
                         .Level = 11,
                         .Age = 864'000,
                         .DaoHang = 730'000'400,
                         .ShiDaoJiFen = 7,
                         .LunHui = "[]",
                         .JinDiLevel = 8,
                         .ChuDao = 9};
    // Lifts the loading panel, or the first tab could not be clicked.
    List({});
    for (const auto& [tab, value] : std::vector<std::pair<std::string, std::string>>{{"SameLevel", "1年"},
                                                                                     {"ShiDao", "7"},
                                                                                     {"ZhongZu", "1年"},
                                                                                     {"JinDi", "8 层"},
                                                                                     {"ChuDao", "9"},
                                                                                     {"DaoHang", "10000年2天"}})
    {
        Click("ButtonRanking" + tab);
        List({record});
        EXPECT_EQ(Row(0), "1 | 甲 | 练气·一阶 | " + value);
    }
    // A year of DaoHang is 73,000 and a day 200: 730,000,400 is 10000 years and 2 days. One more
    // year makes 10001, and there the days are left out.
    record.DaoHang += 73'000;
    List({record});
    EXPECT_EQ(TextOf("RankingItem/TextAge"), "10001年");
}

TEST_F(RankingUITest, TheTabsAndTheSupportGroupFollowThePlayer)
{
    // 400 and 800 are the last levels of a group, 401 and 801 the first of the next.
    for (const auto& [level, group] : {std::pair{400, 0}, {401, 1}, {800, 1}, {801, 2}})
    {
        SignInEarlyGame([level](Player& player) { player.Level = level; });
        Open<RankingUI>();
        EXPECT_EQ(TextOf("MyRanking/TextWhite"), "QQ群：" + Config::SupportGroups[group]);
    }
    // Asked of the last player of the loop, who at level 801 still has none of these tabs.
    for (const std::string tab : {"ZhongZu", "JinDi", "ChuDao"})
        EXPECT_FALSE(Shows("ButtonRanking" + tab));
}

TEST_F(RankingUITest, ABrokenRowIsLoggedAndTheOthersStand)
{
    OpenUnanswered();
    // The LunHui of the first record is cut short and cannot be read, so that row fails as it
    // starts.
    List({{.Id = 1, .Level = 11, .LunHui = "[1,"}, {.Id = 2, .Name = "乙", .Level = 11, .LunHui = "[]"}});
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("RankingItemUI.start() ")));
    EXPECT_EQ(Row(1), "2 | 乙 | 练气·一阶·0 | 0年");
}

TEST_F(RankingUITest, MarkupInANameIsShownAndFetchesNothing)
{
    const Engine::Descriptor listener(socket(AF_INET, SOCK_STREAM, 0), "listener");
    // Port 0 lets the system choose a free one, which getsockname then writes back for the name to
    // carry.
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    socklen_t size = sizeof address;
    listener.Check(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), size));
    listener.Check(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size));
    listener.Check(listen(listener.Get(), 1));
    const std::string name = fmt::format(R"(<img src="http://127.0.0.1:{}/x">)", ntohs(address.sin_port));

    // A coloured title makes the label one that reads markup.
    OpenUnanswered();
    List({{.Id = 1, .Name = name, .Level = 11, .ChengHaoId = 8, .LunHui = "[]"},
          {.Id = 2, .Name = name, .Level = 11, .LunHui = "[]"}});
    const Node label = Engine::Canvas::Named(Config::Canvas).Search("RankingItem/TextName");
    QTextDocument drawn;
    // Parsed here as a label that reads markup would do it: the name comes out whole only if its
    // tag was escaped.
    drawn.setHtml(label.GetItem().property("text").toString());
    EXPECT_THAT(drawn.toPlainText().toStdString(), testing::EndsWith(name));
    // Without a title the label takes plain text, where escaping would show.
    EXPECT_EQ(TextOf("RankingItem/TextName", 1), name);

    pollfd connection{.fd = listener.Get(), .events = POLLIN};
    for (int frame = 0; frame < 30; ++frame)
    {
        Frame();
        // poll gives 0 when 10 ms pass without a connection. A load need not start with the first
        // frame, so 30 are watched, about 300 ms in all.
        ASSERT_EQ(poll(&connection, 1, 10), 0);
    }
}

}
