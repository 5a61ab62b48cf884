/*
 * Checks which requests the game's screens send, by running tables of data through one loop. A row
 * names a screen, the steps to take on it and the requests that must follow the last step. Check
 * signs in, opens the screen and hands each step to Take, which turns its text into a wait, a
 * typed value or a click. Requests recorded before a step are dropped, and the server runs for all
 * steps but the last, so the earlier steps can bring the screen into the state that the last one
 * needs.
 */
#include "tests/support/ScreenTest.h"

#include <span>

namespace Vantrel::Client::UI
{

using namespace Testing;

namespace
{

/// What a button sends, in the protocol's own numbers: a server that swapped `Id` and `Count` as the client did would
/// hide the fault from every other test.
struct Row
{
    /// Opened for the late-game account.
    std::string Screen;
    /// "Path" or "Path#2" clicks a node, "Path=text" types into a field, "+5" waits five seconds. None checks what the
    /// screen asks as it opens.
    std::vector<std::string> Steps;
    // Compared as a whole list, so order and number count: opening JieMianUI must send 37, 38 and
    // 45 in that order. An empty list demands that nothing is sent, as when ShiDaoUI opens.
    std::vector<std::string> Requests;
    // Goes to the sign-in, so the player is changed before the screen opens. One row sets the
    // level to 750 this way before it clicks ButtonMiXiu.
    ScreenTest::Adjust Adjust;
};

// Leaves the player a single dao fruit, the one with id 2. The rows that use it name their buttons
// without an index, which means index 0, so the fruit found there must be the one they expect:
// ButtonUse gives "58 Id=2".
void KeepSecondFruit(Player& character)
{
    // The search still sees all the fruits, as the new list is built before it replaces the old
    // one.
    character.DaoGuo.Items = {GetById(character.DaoGuo.Items, 2)};
}

// clang-format off
const Row CoreRows[] = {
    // The main screen
    {"MainUI", {"ButtonUpgrade", "ButtonYes"}, {"4"}},
    {"MainUI", {"InputValue=12", "ButtonAddExp"}, {"27 Id=12"}},
    {"MainUI", {"InputValueLevel=3", "InputValueExpPower=7", "ButtonAddLevel"}, {"52 Id=3 Count=7"}},

    // Practice and titles
    {"PracticeUI", {"ButtonLianDan", "InputField=5", "ButtonGanWu"}, {"43 Count=5"}},
    {"PracticeUI", {"ButtonLingHun", "ButtonAction#1"}, {"9 Id=2 Count=5"}, [](Player& player) { player.Soul = {}; }},
    {"PracticeUI", {"ButtonPlayerTitle", "ButtonActive#3"}, {"44 Id=3 Count=6"}},
    {"YuanLiUI", {"InputFieldChengHao=天外飞仙", "ButtonDingZhi"}, {"67 Name=天外飞仙"}},
    {"YuanLiUI", {"ButtonActive"}, {"68 Id=1"}},
    {"YuanLiUI", {"ButtonActive", "ButtonActive"}, {"68 Id=0"}},

    // The settings, the shop and the rankings
    {"SettingUI", {"InputFieldPasswordOld=secret", "InputFieldPassword=new", "InputFieldPassword2=new", "ButtonUpdatePassword"},
     {"48 secret new"}},
    {"SettingUI", {"InputFieldPassword#1=second", "InputFieldPassword2#1=second", "ButtonUpdatePassword#1"}, {"103 second"}},
    {"SettingUI", {"InputFieldUserName=青玄", "ButtonUpdateUserName"}, {"49 Name=青玄"}},
    {"SettingUI", {"ButtonDelete", "ButtonYes", "ButtonYes"}, {"105"}},
    {"ShopUI", {"ButtonBuyChangeName"}, {"106"}},
    {"ShopUI", {"ButtonBuyChangeZhongZu"}, {"107"}},
    {"RankingUI", {}, {"25 Id=2"}},
    {"RankingUI", {"ButtonRankingSameLevel"}, {"25 Id=1"}},
    {"RankingUI", {"ButtonRankingSameLevel", "ButtonRankingSameArea"}, {"25 Id=2"}},
    {"RankingUI", {"ButtonRankingDaoHang"}, {"25 Id=3"}},
    {"RankingUI", {"ButtonRankingShiDao"}, {"25 Id=4"}},
    {"RankingUI", {"ButtonRankingZhongZu"}, {"25 Id=5"}},
    {"RankingUI", {"ButtonRankingJinDi"}, {"25 Id=6"}},
    {"RankingUI", {"ButtonRankingChuDao"}, {"25 Id=7"}},

    // The battle replay
    {"JinDiUI", {"ButtonBoss", "+60", "ButtonYes", "ButtonNext"}, {"66 Id=3"}},
};

// The index in a step is a place on the screen and not an id: on ShengYanUI, ButtonAction#2 sends
// Id=4 but ButtonAction#1 sends Id=13. Earlier steps can change what a button sends. On MingGeUI,
// ButtonAction#1 alone sends 108, but after ButtonAuto and ButtonYes have been answered it leads,
// with one more ButtonYes, to 111.
const Row PracticeRows[] = {
    // Fate grids and fate souls
    {"MingGeUI", {}, {"110"}},
    {"MingGeUI", {"ButtonAction#1"}, {"108 Id=8"}},
    {"MingGeUI", {"ButtonAuto", "ButtonYes"}, {"109"}},
    {"MingGeUI", {"ButtonAuto", "ButtonYes", "ButtonAction#1", "ButtonYes"}, {"111 Id=8"}},
    {"MingGeContainerUI", {"ButtonUse"}, {"114 Id=3 Count=8"}},
    {"MingGeContainerUI", {"ButtonRongLian", "ButtonYes"}, {"115 Id=1 Count=7"}},
    {"MingGeContainerUI", {"ButtonChongZhu", "ButtonYes"}, {"116 Id=1 Count=7"}},
    {"MingGeContainerUI", {"ButtonCuiLian"}, {"117 Id=7 Count=1 Quality=2"}},
    {"MingGeContainerUI", {"ButtonShengJie", "ButtonYes"}, {"118 Id=1 Count=7"}},
    {"MingHunUI", {"MingHunItem#1", "InputField=3", "ButtonRongLian"}, {"112 Id=7 Count=3 Quality=2"}},
    {"MingHunUI", {"MingHunItem#2", "InputField=2", "ButtonRongZhu", "ButtonYes"}, {"113 Id=7 Count=2 Quality=5"}},

    // Dao arts, techniques and holy words
    {"DaoShuUI", {"ButtonAction#2"}, {"74 Id=3"}},
    {"DaoFaUI", {}, {"85", "83"}},
    {"DaoFaUI", {"ButtonXunDao"}, {"84"}},
    {"DaoFaUI", {"ButtonAction"}, {"86 Id=19"}},
    {"ShengYanUI", {"InputField=3", "ButtonAction#2"}, {"87 Id=4 Count=3"}},
    {"ShengYanUI", {"ButtonAction#1"}, {"87 Id=13 Count=1"}},
    {"ShengYanUI", {"ButtonUp"}, {"88 Id=4 Count=1"}},
    {"ShengYanUI", {"ButtonDown"}, {"88 Id=4 Count=-1"}},

    // The crafting way and equipment
    {"QiDaoUI", {"ButtonXiuLian", "ButtonYes"}, {"92"}},
    {"QiDaoUI", {"ButtonUpgradeLuDing", "ButtonYes"}, {"93"}},
    {"QiDaoUI", {"ButtonTiaoZhan"}, {"96 Id=8"}},
    {"QiDaoUI", {"ButtonSaoDang#1"}, {"97 Id=3"}},
    {"ZhuangBeiUI", {"ButtonUpgrade#1"}, {"94 Id=2"}},
    {"ZhuangBeiUI", {"ButtonEnhance#2"}, {"95 Id=3"}},

    // Reincarnation, affinities and talents
    {"LunHuiUI", {"ButtonAction", "ButtonYes"}, {"50 Id=5"}},
    {"XiangXingUI", {"ButtonAction#2"}, {"71 Id=3"}},
    {"XiangXingUI", {"ButtonChongZhi", "ButtonYes"}, {"72"}},
    {"TianFuUI", {"ButtonUse"}, {"69 Id=2"}},
    {"TianFuUI", {"ButtonAction#2"}, {"70 Id=3"}},
    {"TianFuUI", {"ButtonChongZhi", "ButtonYes"}, {"73"}},
};

// Some rows choose an entry before they act: on JinDiUI, ButtonShouHu sends Id=1 at first, and
// Id=5 after a click on "ButtonAction (4)". Others click one button twice, as its second click
// sends another request: ButtonBiGuan gives 40, then 41.
const Row WorldRows[] = {
    // Dao hearts and the dao path
    {"DaoXinUI", {}, {"29", "62"}},
    {"DaoXinUI", {"ButtonDaoXin"}, {"7 Id=0"}},
    {"DaoXinUI", {"ButtonAction"}, {"28 Id=6"}},
    {"DaoXinUI", {"ButtonRongHe#1"}, {"57 Id=2"}},
    {"DaoXinUI", {"ButtonAutoStatus", "ButtonYes"}, {"78"}},
    {"DaoXinUI", {"ButtonAutoStatus", "ButtonYes", "ButtonAutoRongHe#2", "ButtonYes"}, {"79 Id=3"}},
    {"DaoHangUI", {}, {"47"}},
    {"DaoHangUI", {"InputField#1=7", "ButtonWuDao#1"}, {"46 Id=2 Count=7"}},

    // Dao fruits and dao thoughts
    {"DaoGuoUI", {}, {}},
    {"DaoGuoUI", {"ButtonAction"}, {"60 Id=2"}, KeepSecondFruit},
    {"DaoGuoUI", {"ButtonUse"}, {"58 Id=2"}, KeepSecondFruit},
    {"DaoGuoUI", {"ButtonSell", "ButtonYes"}, {"59 Id=2"}, KeepSecondFruit},
    {"DaoGuoUI", {"ButtonHuaDao", "ButtonYes"}, {"75 Id=2"}, KeepSecondFruit},
    {"DaoGuoUI", {"ButtonSuDao", "ButtonYes"}, {"90 Id=2"}, KeepSecondFruit},
    {"DaoGuoUI", {"ButtonYuDao", "ButtonYes"}, {"91 Id=2"}, KeepSecondFruit},
    {"DaoNianUI", {"DaoNianItem", "InputField=4", "ButtonHeDao"}, {"76 Id=3 Count=4 Quality=1"}},
    {"DaoNianUI", {"DaoNianItem#1", "InputField=2", "ButtonNingDao", "ButtonYes"}, {"77 Id=3 Count=2 Quality=4"}},
    {"DaoNianUI", {"DaoNianItem#1", "InputField=5", "ButtonHuaLing", "ButtonYes"}, {"89 Id=3 Count=5 Quality=4"}},

    // Planes and races
    {"JieMianUI", {}, {"37", "38", "45 Id=9"}},
    {"JieMianUI", {"ButtonDaoZhong"}, {"39"}},
    {"JieMianUI", {"ButtonPoJie"}, {"36"}},
    {"ZhongZuUI", {}, {"54"}},
    {"ZhongZuUI", {"ButtonTiaoZhan"}, {"63"}},
    {"ZhongZuUI", {"ButtonAction#1", "ButtonYes"}, {"55 Id=3"}},

    // The secret realm and the forbidden lands
    {"MiJingUI", {}, {"42"}},
    {"MiJingUI", {"ButtonBiGuan"}, {"40"}},
    {"MiJingUI", {"ButtonBiGuan", "ButtonBiGuan"}, {"41"}},
    {"MiJingUI", {"InputField=5", "ButtonGanWu"}, {"43 Count=5"}},
    {"MiJingUI", {"ButtonMiXiu"}, {"53 Id=20"}, [](Player& player) { player.Level = 750; }},
    {"JinDiUI", {}, {"65"}},
    {"JinDiUI", {"ButtonShouHu"}, {"64 Id=1"}},
    {"JinDiUI", {"ButtonAction (4)", "ButtonShouHu"}, {"64 Id=5"}},
    {"JinDiUI", {"ButtonAction (7)", "ButtonShouHu"}, {"64 Id=8"}},
    {"JinDiUI", {"ButtonBoss"}, {"66 Id=3"}},

    // Trials, the world boss and fortunes
    {"ShiDaoUI", {}, {}},
    {"ShiDaoUI", {"ButtonSuiJi"}, {"51"}},
    {"ShiDaoUI", {"InputFieldUserName=青崖客", "ButtonTiaoZhang"}, {"61 Name=青崖客"}},
    {"ShiDaoUI", {"PanelShiDaoAd/ButtonAd", "ButtonYes"}, {"102"}},
    {"WordBossUI", {}, {"100 Id=9", "101"}},
    {"WordBossUI", {"ButtonZhanDou"}, {"98"}},
    {"JiYuanUI", {"ButtonAction"}, {"99 Id=9 Count=2"}},

    // Immortal fate, gifts and dao sounds
    {"XianYuanUI", {}, {"31", "33"}},
    {"XianYuanUI", {"ButtonXianYuan"}, {"8"}},
    {"XianYuanUI", {"ButtonAction"}, {"30 Id=9"}},
    {"XianYuanUI", {"InputField#1=5", "ButtonAll#1"}, {"32 Id=2 Count=5"}},
    {"XianYuanUI", {"ButtonReward"}, {"35"}},
    {"RewardUI", {"ButtonAction#1"}, {"35 Name=elder"}},
    {"DaoYinUI", {}, {"81", "83"}},
    {"DaoYinUI", {"ButtonWenDao"}, {"80"}},
    {"DaoYinUI", {"InputField#1=3", "ButtonChuangDang#1"}, {"82 Id=8 Count=3"}},
};
// clang-format on

}

class RequestTableTest : public ScreenTest
{
protected:
    // Takes a span, so tables of different lengths fit without a count. The checks inside do not
    // end the test: a row that fails is reported and the next ones still run.
    void Check(std::span<const Row> rows)
    {
        for (const Row& row : rows)
        {
            // Names the row in a failure, for example "MainUI: ButtonUpgrade, ButtonYes", as all
            // rows of a table share one test.
            SCOPED_TRACE(row.Screen + ": " + Join(row.Steps, ", "));
            // Each row starts with its own sign-in, so that it does not build on the row before
            // it.
            SignInLateGame(row.Adjust);
            Open("Vantrel.Client.UI." + row.Screen);
            // Taken by reference because the last step is found by its address. In
            // {"ButtonActive", "ButtonActive"} the texts are equal, and a comparison of texts
            // would stop the server at the first click already.
            for (const std::string& step : row.Steps)
            {
                // Drops what the opening or the step before has sent. With two clicks on
                // ButtonBiGuan, the 40 of the first goes here and only the 41 is left to compare.
                TakeRequests();
                // What the answer to the last step would make the screen ask next is not the button's doing.
                ServerRuns = &step != &row.Steps.back();
                // A step that throws fails the row, but the steps and rows after it are still run.
                EXPECT_NO_THROW(Take(step));
            }
            // Without steps the loop has dropped nothing, so what the screen asked on opening is
            // compared. The popups are taken only on a mismatch, as GoogleTest evaluates the
            // message only then.
            EXPECT_EQ(TakeRequests(), row.Requests) << testing::PrintToString(TakePopups());
        }
    }

private:
    void Take(const std::string& step)
    {
        // Must come first, as "+60" would otherwise be clicked as a node. std::stoi accepts the
        // plus sign and gives 60.
        if (step.starts_with('+'))
            return Wait(std::chrono::seconds(std::stoi(step)));
        // Split at "=" before "#", so a "#" in the typed text is not read as an index.
        // "InputField#1=7" types 7 into the InputField with index 1.
        const std::vector<std::string> action = Split(step, "=");
        const std::vector<std::string> node = Split(action[0], "#");
        // Without "#" the index is 0. "ButtonAction (4)" has none, so the number in brackets stays
        // part of the node's name.
        const int index = node.size() > 1 ? std::stoi(node[1]) : 0;
        if (action.size() > 1)
            Type(node[0], action[1], index);
        else
            Click(node[0], index);
    }
};

// A row added to a table runs without further change, but a new table needs a test that passes it
// to Check.
TEST_F(RequestTableTest, TheCoreScreensSendTheirRequests)
{
    Check(CoreRows);
}

TEST_F(RequestTableTest, ThePracticeFeaturesSendTheirRequests)
{
    Check(PracticeRows);
}

TEST_F(RequestTableTest, TheWorldsScreensSendTheirRequests)
{
    Check(WorldRows);
}

}
