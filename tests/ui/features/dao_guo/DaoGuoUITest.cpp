/*
 * Checks the list of DaoGuoItems: its order, its filters, the figures in a row, the buttons
 * offered and the costs named in the dialogs. Each test starts with OpenWith, which signs in with
 * a fixed set of fruits and opens the list from the main screen. Clicks then sell or upgrade a
 * fruit, and the tests read the list again to see the result. The last test instead damages a
 * fruit in the client's data and sends a message that makes the rows start anew.
 */
#include "tests/support/ScreenTest.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

class DaoGuoUITest : public ScreenTest
{
protected:
    // Replaces the player's fruits with exactly these. The default level of 900 lies above the
    // step from 600 to 601, where further buttons appear. The vector is taken by value, so moving
    // the fruits out of it leaves the caller's data alone.
    void OpenWith(std::vector<DaoGuoItem> fruits, int level = 900)
    {
        SignInLateGame([&](Player& player) {
            player.Level = level;
            player.LunHui = {};
            player.DaoGuo.Items.clear();
            for (DaoGuoItem& fruit : fruits)
                player.DaoGuo.Items.push_back(std::make_shared<DaoGuoItem>(std::move(fruit)));
        });
        Click("ButtonDaoGuo");
    }

    // Reads the names from top to bottom. Rows hidden by a filter are not counted, so one
    // comparison checks both the order and the filter.
    static std::vector<std::string> GetNames()
    {
        std::vector<std::string> names;
        for (std::size_t row = 0; row < CountOf("DaoGuoItem"); ++row)
            names.push_back(PlainTextOf("DaoGuoItem/TextName", row));
        return names;
    }
};

TEST_F(DaoGuoUITest, TheListIsSortedAndFollowsTheFruitsUnderAFilter)
{
    // Given as type/quality 1/5, 2/9, 3/2 and 1/7, the fruits must come out as 3/2, 2/9, 1/7, 1/5:
    // the higher type first, and the higher quality first within a type. Neither the ids nor the
    // quality alone would give this order.
    OpenWith({{.Id = 1, .Quality = 5, .Type = 1},
              {.Id = 2, .Quality = 9, .Type = 2},
              {.Id = 3, .Quality = 2, .Type = 3},
              {.Id = 4, .Quality = 7, .Type = 1}});
    EXPECT_THAT(GetNames(), ElementsAre("弱水之道果·二阶", "青木之道果·九阶", "锐金之道果·七阶", "锐金之道果·五阶"));
    // A filter replaces the one before it: this button leaves type 2, the next one type 3, and
    // ButtonDaoGuoWu below type 1.
    Click("ButtonDaoGuoZhi");
    EXPECT_THAT(GetNames(), ElementsAre("青木之道果·九阶"));
    Click("ButtonDaoGuoJing");
    EXPECT_THAT(GetNames(), ElementsAre("弱水之道果·二阶"));

    Click("ButtonDaoGuoWu");
    // Without an index this hits the first row left by the filter, the fruit of quality 7. The
    // filter still holds after the sale, while the total of 3 counts the hidden fruits too.
    Click("ButtonSell");
    EXPECT_EQ(PlainTextOf("TextMessage"), "是否吞噬锐金之道果·七阶?");
    Click("ButtonYes");
    EXPECT_THAT(GetNames(), ElementsAre("锐金之道果·五阶"));
    EXPECT_EQ(TextOf("TextDaoGuoCount"), "【3/19】");
}

TEST_F(DaoGuoUITest, AFruitShowsItsFiguresAndAnUpgradeReachesTheSummary)
{
    // The highest level here is ten times the quality: 20 for the first fruit, and 10 for the
    // second, which has therefore reached it and gets no upgrade button.
    OpenWith({{.Id = 1, .Quality = 2, .Type = 13, .Level = 3, .AttributeTypes = {1, 6}, .IsActive = true},
              {.Id = 2, .Quality = 1, .Type = 4, .Level = 10, .IsActive = true},
              {.Id = 3, .Quality = 1, .Type = 1}});
    EXPECT_EQ(TextOf("TextDaoYuan"), "无之道 +10%");
    EXPECT_EQ(TextOf("TextCount"), "3/20");
    EXPECT_EQ(PlainTextOf("TextUse"), "出自灵界");
    EXPECT_EQ(TextOf("TextType"), "道源【无之道】，克制【止之道】");
    EXPECT_EQ(TextOf("TextBuff"), "攻击 6.25% (道源 +10%)\r\n速度 6.25% (道源 +10%)\r\n");
    // Worked out from the signed-in player, so the expected text follows that player's UpgradeExp
    // instead of a fixed figure.
    const Number cost = Global::Player->Exp.UpgradeExp * 0.115;
    EXPECT_EQ(PlainTextOf("TextCost"),
              "升级消耗\r\n" + Global::GetExpDisplayString(cost, "") + "\r\n顿悟点 8\r\n吞噬获得\r\n顿悟点 12");
    // The third fruit is still at level 0, so its text lacks the part on what swallowing it
    // returns, which the first fruit at level 3 has.
    EXPECT_THAT(TextOf("TextCost", 2), testing::Not(HasSubstr("吞噬获得")));
    EXPECT_EQ(CountOf("ButtonAction"), 2) << "the second fruit is at its highest level";

    Click("ButtonAction");
    EXPECT_EQ(TextOf("TextCount"), "4/20");
    // The signs on both sides of the 4 keep it from matching a digit inside another number of the
    // summary.
    EXPECT_THAT(PlainTextOf("TextDaoGuo"), HasSubstr("·4|"));
}

TEST_F(DaoGuoUITest, TheButtonsDependOnLevelQualityAndActivation)
{
    // Neighbouring cases differ in one value: level 601 adds DaoNian and HuaDao, quality 5 adds
    // SuDao and YuDao, and activation takes away all but DaoNian. Shown must keep the order of the
    // button list below, with a space after each name.
    const struct
    {
        int Level;
        int Quality;
        bool IsActive;
        std::string Shown;
    } cases[] = {
        {600, 5, false, "Sell "},
        {601, 4, false, "DaoNian Sell HuaDao "},
        {601, 5, false, "DaoNian Sell HuaDao SuDao YuDao "},
        {601, 5, true, "DaoNian "},
    };
    for (const auto& [level, quality, isActive, expected] : cases)
    {
        OpenWith({{.Id = 1, .Quality = quality, .Type = 1, .IsActive = isActive}}, level);
        std::string shown;
        // A hidden button adds nothing, so a failure prints the whole set of visible buttons at
        // once.
        for (const std::string button : {"DaoNian", "Sell", "HuaDao", "SuDao", "YuDao"})
            shown += Shows("Button" + button) ? button + ' ' : "";
        EXPECT_EQ(shown, expected);
        EXPECT_EQ(TextOf("ButtonUse/Text"), isActive ? "已激活" : "激活");
    }
}

TEST_F(DaoGuoUITest, ReshapingAndRegrowingNameTheirCostsAndThoughtsNeedOne)
{
    OpenWith({{.Id = 1, .Quality = 5, .Type = 1}});
    // Both offers are declined, so the second dialog opens on the same fruit. The two costs differ
    // only in the 120 points, which are 道心 here and 仙缘 below.
    Click("ButtonSuDao");
    EXPECT_EQ(PlainTextOf("TextMessage"),
              "是否消耗5四阶道灵120道心345顿悟点重塑锐金之道果·五阶道源？重塑后道源随机生成");
    Click("ButtonNo");
    Click("ButtonYuDao");
    EXPECT_EQ(PlainTextOf("TextMessage"),
              "是否消耗5四阶道灵120仙缘345顿悟点育道锐金之道果·五阶属性？育道后属性随机生成");
    Click("ButtonNo");

    // Emptied in the client, where the click has to notice it. No requests were taken earlier in
    // this test, so the empty list also covers the two declined dialogs.
    Global::Player->DaoGuo.DaoNianItems.clear();
    Click("ButtonDaoNian");
    EXPECT_THAT(TakePopups(), ElementsAre("暂无道念，请化道获得道念"));
    EXPECT_THAT(TakeRequests(), IsEmpty());
}

TEST_F(DaoGuoUITest, AFruitOfAnUnknownQualityIsLoggedAndLeavesTheOthersWorking)
{
    OpenWith({{.Id = 1, .Quality = 5, .Type = 2}, {.Id = 2, .Quality = 5, .Type = 1}});
    // Changed after the list has opened, so that the fault arises only when the message makes the
    // rows start again. The damaged fruit has the higher type and comes first, which shows that
    // the row after it is still filled in.
    GetById(Global::Player->DaoGuo.Items, 1)->Quality = 99;
    MessageCenter::SendMessage(Messages::DAOGUOSTATUS, {});
    Settle();
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("DaoGuoItemUI.start() ")));
    EXPECT_THAT(GetNames(), ElementsAre("青木之道果·五阶", "锐金之道果·五阶"));
    EXPECT_EQ(TextOf("TextCount", 0), "");
    EXPECT_EQ(TextOf("TextCount", 1), "0/50");
}

}
