/*
 * Opens practice screens by name for players at given levels and checks the lists, buttons and
 * texts built from GameData. Many levels and names are read from the data tables, through helpers
 * such as FirstElixirFrom, so that an expectation follows the row it speaks of. OpenAt signs in
 * anew each time, which also shows what outlasts a sign-in, such as the stored switch.
 */
#include "host/Game.h"
#include "tests/support/FromServer.h"
#include "tests/support/ScreenTest.h"
#include "ui/practice/FeatureKind.h"

namespace Vantrel::Client::UI
{

using namespace Testing;

class FeatureUITest : public ScreenTest
{
protected:
    // The level is set first, so adjust sees it and may change it. The default adjust is empty,
    // hence the test before the call.
    void OpenAt(int level, const char* screen, const Adjust& adjust = {})
    {
        SignInEarlyGame([&](Player& player) {
            player.Level = level;
            if (adjust)
                adjust(player);
        });
        Open(FeatureKind::GetFullName(screen));
    }

    // Finds a row that needs at least this level. The tests take it for the lowest such row, which
    // asks for a table that ascends by level.
    static const BuffFeatureData& FirstElixirFrom(int level)
    {
        return GetIf(GameData::Instance.DanYaos, [level](const auto& row) { return row.RequiredLevel >= level; }, "");
    }

    // Gives each step up to the level its MaxCount, which is what makes a step finished.
    static void FinishElixirsUpTo(Player& player, int level)
    {
        for (const BuffFeatureData& step : GameData::Instance.DanYaos)
            if (step.RequiredLevel <= level)
                player.DanYao.MadeItems.push_back({step.Id, step.MaxCount});
    }

    static std::string StoredSwitch() { return Game::PlayerConfigs["featureItemHiddenStatus"]["LianDan"]; }
};

TEST_F(FeatureUITest, ALocationListsItsStepsUpToTheFirstLockedOne)
{
    const BuffFeatureData& first = FirstElixirFrom(101);
    OpenAt(first.RequiredLevel, "LianDanUI");
    EXPECT_EQ(CountOf("TabToggleButton"), 2);
    EXPECT_EQ(PlainTextOf("ContentItem/TextName"), FirstElixirFrom(1).Name);
    EXPECT_EQ(TextOf("PanelBuff/TextBuff"), "无加成");

    Click("TabToggleButton", 1);
    // One open row and the first locked one, whose level the notice names.
    EXPECT_EQ(CountOf("PracticeFeatureItem"), 2);
    EXPECT_EQ(PlainTextOf("ContentItem/TextName"), first.Name);
    EXPECT_EQ(TextOf("TextNotice"),
              Helper::GetPlayerLevelName(FirstElixirFrom(first.RequiredLevel + 1).RequiredLevel) + "开启");
    Shot("LianDanUI-locked");
}

TEST_F(FeatureUITest, TheSwitchHidesFinishedStepsAndLocationsAndIsRemembered)
{
    OpenAt(300, "LianDanUI", [](Player& player) { FinishElixirsUpTo(player, FirstElixirFrom(101).RequiredLevel); });
    EXPECT_EQ(StoredSwitch(), "0");
    EXPECT_EQ(TextOf("TextCost"), "已满级");
    EXPECT_FALSE(Shows("ButtonAction"));

    // The finished first location loses its tab, 3 tabs becoming 2, and the choice moves to the
    // next unfinished elixir.
    Click("ToggleOption");
    const std::string next = FirstElixirFrom(FirstElixirFrom(101).RequiredLevel + 1).Name;
    EXPECT_EQ(StoredSwitch(), "1");
    EXPECT_EQ(CountOf("TabToggleButton"), 2);
    EXPECT_EQ(PlainTextOf("ContentItem/TextName"), next);

    Click("ToggleOption");
    EXPECT_EQ(CountOf("TabToggleButton"), 3);
    EXPECT_EQ(PlainTextOf("ContentItem/TextName"), FirstElixirFrom(101).Name);

    // Left on across the new sign-in: with all steps up to 300 made, one tab and no row remain.
    Click("ToggleOption");
    OpenAt(300, "LianDanUI", [](Player& player) { FinishElixirsUpTo(player, 300); });
    EXPECT_EQ(CountOf("TabToggleButton"), 1);
    EXPECT_EQ(CountOf("PracticeFeatureItem"), 0);
}

TEST_F(FeatureUITest, AStepIsRefusedForWantOfLevelOrExperience)
{
    const BuffFeatureData& step = FirstElixirFrom(301);
    // Each item made raises the level needed for the next by one: with 4 made, 3 levels above the
    // step is too low and 4 is enough, after which only experience is short.
    const auto tryAt = [&](int levelsAbove) {
        OpenAt(step.RequiredLevel + levelsAbove, "LianDanUI",
               [&](Player& player) { player.DanYao.MadeItems = {{step.Id, 4}}; });
        Click("TabToggleButton", 3);
        Click("ButtonAction");
        EXPECT_THAT(TakeRequests(), IsEmpty());
    };
    tryAt(3);
    EXPECT_EQ(TextOf("ButtonAction/Text"), "等级不足");
    EXPECT_THAT(TakePopups(), ElementsAre("当前境界未开启，请潜心修炼"));
    tryAt(4);
    EXPECT_THAT(TextOf("ButtonAction/Text"), testing::MatchesRegex("[0-9]+:[0-9]{2}:[0-9]{2}"));
    EXPECT_THAT(TakePopups(), ElementsAre("当前修为不足，请潜心修炼"));
}

TEST_F(FeatureUITest, AStepsButtonRestsUntilTheExperienceThatFollowsItsAnswer)
{
    OpenAt(100, "LianDanUI", [](Player& player) { player.Exp.CurrentExp = Number(1, 9, 0); });
    ServerRuns = false;
    Click("ButtonAction");
    // The button rests from the click until both answers are in; the first alone changes neither
    // count nor button. The two clicks that throw leave no request, so exactly two are taken at
    // the end.
    EXPECT_ANY_THROW(Click("ButtonAction"));
    Deliver(ResponseType::UpgradePractice, {.Id = 1, .Count = 1, .ValueInt32 = 1});
    Settle();
    EXPECT_EQ(TextOf("ContentItem/TextCount"), "0/10");
    EXPECT_ANY_THROW(Click("ButtonAction"));

    ExpResponseModel experience;
    experience.Current = Number(1, 9, 0);
    experience.Delta = Number(-1);
    experience.Reason = "修炼";
    Deliver(experience);
    Settle();
    EXPECT_EQ(TextOf("ContentItem/TextCount"), "1/10");
    Click("ButtonAction");
    EXPECT_THAT(TakeRequests(), ElementsAre("9 Id=1 Count=1", "9 Id=1 Count=1"));
}

TEST_F(FeatureUITest, InsightNeedsPointsAndItsAmountCarriesOverToTheNextScreen)
{
    OpenAt(100, "LianDanUI", [](Player& player) { player.DunWuDian = 8; });
    // An empty amount is refused although 8 points are there; 5 then leaves 3.
    Type("InputField", "");
    Click("ButtonGanWu");
    EXPECT_THAT(TakePopups(), ElementsAre("顿悟点不足，无法感悟"));
    Type("InputField", "5");
    Click("ButtonGanWu");
    EXPECT_EQ(TextOf("TextDunWu"), "3");
    Open(FeatureKind::GetFullName("SoulUI"));
    EXPECT_EQ(TextOf("InputField"), "5");
}

TEST_F(FeatureUITest, TheLinksAppearWithTheirLevelAndTalentsNeedARace)
{
    const std::tuple<const char*, const char*, int, const char*> links[] = {
        {"LianQiUI", "ButtonFunction1/Text", 101, "器道"}, {"LianQiUI", "ButtonFunction2/Text", 101, "装备"},
        {"BodyUI", "ButtonFunction1/Text", 501, "相性"},   {"GongFaUI", "ButtonFunction1/Text", 601, "道术"},
        {"GongFaUI", "ButtonFunction2/Text", 701, "道法"}, {"BenMingUI", "ButtonFunction1/Text", 601, "命格"},
        {"ZiZhiUI", "ButtonFunction1/Text", 401, "天赋"},
    };
    for (const auto& [screen, label, level, name] : links)
    {
        OpenAt(level - 1, screen);
        EXPECT_FALSE(Shows(label)) << name;
        OpenAt(level, screen);
        EXPECT_EQ(TextOf(label), name);
    }
    // Still on the screen of the last row, ZiZhiUI, whose link leads to the talents. A row added
    // after it would send this click elsewhere.
    Click("ButtonFunction1");
    EXPECT_THAT(TakePopups(), ElementsAre("此功能在道友选择种族之后开启"));
}

TEST_F(FeatureUITest, EachFeatureWordsItsCountInItsOwnWay)
{
    using enum FeatureType;
    const std::tuple<FeatureType, int, const char*> cases[] = {
        {LianDan, 3, "3/10"},
        {LianDan, -1, "隐藏功能"},
        {ZiZhi, 0, "未具有灵根"},
        {Soul, 11, "11重"},
        {FuZhou, 2, "二星符文"},
        {KuiLei, 3, "<color=#66FF66>躯干·头部·左手</color>"},
        {LianQi, 7, "<color=#66FF66>武器·衣服·鞋子·项链·戒指\r\n帽子·披风</color>"},
        {LiLian, 10, "已探索完毕"},
        {ZongMen, 11, "<color=#66FF66>隐藏功能</color>"},
    };
    // The types count from 1 and the list from 0, hence the minus one. The 10 is the maximum:
    // LiLian is complete on reaching it, ZongMen past it turns into the hidden function, while
    // Soul simply counts on to 11.
    for (const auto& [type, count, text] : cases)
        EXPECT_EQ(FeatureKind::GetAll()[static_cast<std::size_t>(type) - 1].Count.Describe(count, 10), text);
}

TEST_F(FeatureUITest, TheCompanionsNameFollowsTheGender)
{
    const BuffFeatureData& step = GameData::Instance.DaoLvs.front();
    const auto& names = GetById(GameData::Instance.DaoLvNames, step.Id).Names;
    // Gender 0 takes the name with key 0; 1 and 2 both take key 1.
    for (const auto& [gender, key] : {std::pair{0, 0}, {1, 1}, {2, 1}})
    {
        OpenAt(step.RequiredLevel, "DaoLvUI", [gender](Player& player) { player.Gender = gender; });
        EXPECT_EQ(PlainTextOf("ContentItem/TextName"), step.Name + "·" + Extensions::Get(names, key)->Value);
    }
}

}
