/*
 * Plays made-up battles in the battle window and checks its log, hit-point bars, result dialog and
 * close button as the seconds pass. Battle and Blow build the model, Play shows it, and Tick moves
 * the time on by just over a second. Each record takes one tick, the next tick brings the result
 * and one more ends the battle, so three records start the button at 5 s. Some tests call
 * BattleFighter or BattleLog directly instead.
 */
#include "ui/battle/BattleRecordUI.h"

#include "host/Config.h"
#include "tests/support/PlainText.h"
#include "tests/support/ScreenTest.h"
#include "ui/battle/BattleLog.h"

namespace Vantrel::Client::UI
{

using namespace Testing;
using namespace std::chrono_literals;
using Helper::GetColoredText;

namespace
{

constexpr BattleResultType JinDiBattle = BattleResultType::TiaoZhanJinDi;

// Attacker 0 is the player on the left and 1 the opponent on the right, so Blow(1, 50.9) takes hit
// points from the left unit.
BattleRecord Blow(int attackerId, double damage, int killed = 0)
{
    return {.AttackerId = attackerId, .Damage = damage, .DamageType = DamageType::Normal, .Killed = killed};
}

// A won battle by default. The third field of a member is its hit points, so the player has 100
// and this opponent 200. The "{0}" in the name must reach the log as it stands and not be filled
// in as a placeholder.
BattleResponseModel Battle(BattleResultType type, std::vector<BattleRecord> records = {},
                           const std::string& opponent = "1:敌{0}:200:2:4:-1")
{
    BattleResponseModel battle;
    battle.BattleType = type;
    battle.IsScuessful = true;
    // The left unit must not show the name "unread": the tests expect 云游子 there.
    battle.Members = {"0:unread:100:0:1:2", opponent};
    battle.Records = std::move(records);
    return battle;
}

}

class BattleRecordUITest : public ScreenTest
{
protected:
    void SetUp() override { SignInLateGame(); }

    // Closes all windows first, since some tests play several battles in a row and would otherwise
    // find nodes of the one before. The window gets its own copy of the battle.
    void Play(const BattleResponseModel& battle)
    {
        UIManagerAdaptor::CloseAll();
        BattleRecordUI::Show(std::make_shared<BattleResponseModel>(battle));
        Settle();
    }

    // The extra 10 ms carry each tick safely past a full second. They add up, but ten ticks make
    // only 10.1 s, so no tick here covers two seconds.
    void Tick(int count = 1)
    {
        for (int tick = 0; tick < count; ++tick)
            Frame(1010ms);
        Settle();
    }

    static double FillOf(const std::string& unit)
    {
        const Node canvas = Engine::Canvas::Named(Config::Canvas);
        return canvas.Search(unit + "/PanelHP/ImageBg/ImageProcess").As<Image>().GetFillAmount();
    }

    // Joins title and text with a space, so one comparison covers both, as in "战斗胜利 顿悟点 +10点\r\n".
    static std::string Result() { return TextOf("RewardsDialog/Header/TextName") + ' ' + PlainTextOf("ShiDaoRewards"); }
};

TEST_F(BattleRecordUITest, PlaysAnActionEachSecondAndThenShowsTheResult)
{
    auto battle = Battle(BattleResultType::BiShi, {Blow(1, 50.9), Blow(0, 250), Blow(0, 0, 1)});
    // Each entry holds an id, rounds, a level and a value. Of these effects, 13 and 16 cost the
    // attacker hit points, 18 heals it, and 11 must leave them alone despite its 1000.
    battle.Records[1].BuffItems = {{13, 1, 1, 10}, {16, 1, 1, 5}, {18, 1, 1, 20.9}, {11, 1, 1, 1000}};
    battle.Rewards = "DunWuDian:10|";
    Play(battle);
    EXPECT_EQ(TextOf("BattleUnitLeft/TextName"), "人族·云游子");
    EXPECT_EQ(PlainTextOf("BattleUnitLeft/TextEffect"), "金·【境】");
    EXPECT_EQ(PlainTextOf("BattleUnitRight/TextEffect"), "火");
    EXPECT_EQ(TextOf("ButtonClose/Text"), "退出(5s)");

    Tick();
    // 100 - 50.9 leaves 49.1. The bar's text keeps the fraction, while the log cuts the damage to
    // 50.
    EXPECT_EQ(TextOf("TextPH"), "【49%】49.1/100");
    EXPECT_EQ(TextOf("TextBattleLog"), GetColoredText("魔族·敌{0}", Colors::Green) + "对" +
                                           GetColoredText("人族·云游子", Colors::Orange) + "发动了一次" +
                                           GetColoredText("普通攻击", Colors::Blue) + "，造成了" +
                                           GetColoredText(50, Colors::Red) + "点伤害\r\n");
    Click("ButtonClose");
    EXPECT_THAT(TakePopups(), ElementsAre("战斗尚未结束，不能逃离战斗，请继续战斗"));

    Tick();
    // The newest action stands at the start of the log.
    EXPECT_THAT(PlainTextOf("TextBattleLog"),
                testing::StartsWith("人族·云游子对魔族·敌{0}发动了一次普通攻击，造成了250点伤害\r\n"));
    // 49.1 - 10 - 5 + 20.9 = 55 of 100. The tolerance is for rounding in the floating-point sum.
    EXPECT_NEAR(FillOf("BattleUnitLeft"), 0.55, 1e-9);
    EXPECT_EQ(TextOf("TextPH", 1), "【0%】0/200");
    // The 250 damage has brought the opponent to 0, not below, yet the mark of death waits for the
    // next record, whose Killed is 1.
    EXPECT_FALSE(Shows("TextDie"));
    Tick();
    EXPECT_TRUE(Shows("BattleUnitRight/TextDie"));
    EXPECT_FALSE(Shows("BattleUnitLeft/TextDie"));
    EXPECT_FALSE(Shows("RewardsDialog"));

    Tick();
    EXPECT_EQ(Result(), "战斗胜利 顿悟点 +10点\r\n");
    Click("ButtonYes");
    Tick();
    EXPECT_EQ(TextOf("ButtonClose/Text"), "退出");
    Click("ButtonClose");
    EXPECT_FALSE(Shows("BattleRecord"));
    EXPECT_FALSE(Shows("RewardsDialog"));
}

// Healing stops at the maximum, 90 + 50 giving 100, and a loss stops at zero, 100 - 500 giving 0.
TEST_F(BattleRecordUITest, EffectsKeepTheAttackerWithinItsHitPoints)
{
    BattleFighter attacker{.MaxHP = 100, .CurrentHP = 90};
    BattleFighter defender;
    attacker.Strike(defender, {.BuffItems = {{18, 1, 1, 50}}});
    EXPECT_EQ(attacker.CurrentHP, 100);
    attacker.Strike(defender, {.BuffItems = {{13, 1, 1, 500}}});
    EXPECT_EQ(attacker.CurrentHP, 0);
}

TEST_F(BattleRecordUITest, TellsEveryKindOfActionAndEffect)
{
    // With 0 rounds, spell 12 is told as a failure, and with 4 as a success.
    const auto cast = [](int id, int rounds) {
        return BattleRecord{
            .Damage = 7, .DamageType = DamageType::DaoFa, .DaoFaId = id, .DaoFaRound = rounds, .DaoFaBigLevel = 2};
    };
    // Three rounds, level 1 and a value of 8.9, which the text cuts to 8.
    const auto effect = [](int id) { return BattleRecord{.BuffItems = {{id, 3, 1, 8.9}}}; };
    // 甲 attacks 乙. Effects 12 and 20 are told of 乙, the others of 甲. The 3e10 is more than a
    // 32-bit integer holds and must be written out in full. Effect 21 in the last case has no text
    // and must not leave an empty line.
    const std::pair<BattleRecord, std::string> cases[] = {
        {{.DamageType = DamageType::Dodge}, "乙使用闪避，成功躲避甲发起的攻击"},
        {{.Damage = 3e10, .DamageType = DamageType::Crit}, "甲对乙发动了一次暴击，造成了30000000000点伤害"},
        {cast(1, 0), "甲对乙发动道法庚金剑气【二阶】，造成了7点伤害"},
        {cast(6, 0), ""},
        {cast(12, 0), "甲强行对乙发动道法腐甲藤【二阶】失败，自身道行和道法太弱"},
        {cast(12, 4), "甲对乙发动道法腐甲藤【二阶】成功，虚·防御削弱持续4回合"},
        {cast(18, 4), "甲对乙发动道法甘霖普降【二阶】成功,回·持续回血持续4回合"},
        {effect(11), "甲受道法折锋咒【一阶】影响，攻击被削弱8，持续3回合"},
        {effect(12), "乙受道法腐甲藤【一阶】影响，防御被削弱8，持续3回合"},
        {effect(13), "甲受道法蚀骨寒毒【一阶】影响，损失8点生命，持续3回合"},
        {effect(14), "甲受道法炎狱囚笼【一阶】控制，无法攻击和使用伤害类道法，持续3回合"},
        {effect(15), "甲受道法镇岳封灵【一阶】控制，无法使用道法，持续3回合"},
        {effect(16), "甲受乙道法金镜返照【一阶】影响，受到攻击反弹8伤害，持续3回合"},
        {effect(17), "甲受乙道法古木护身【一阶】影响，伤害被减弱8，持续3回合"},
        {effect(18), "甲受道法甘霖普降【一阶】影响，回复8生命，持续3回合"},
        {effect(19), "甲受道法星火燎原【一阶】影响，所有几率提升，持续3回合"},
        {{.DamageType = DamageType::Dodge, .BuffItems = {{21}, {20, 3, 1}}},
         "乙使用闪避，成功躲避甲发起的攻击\r\n乙受道法厚土庇佑【一阶】影响，所有几率抗性提升，持续3回合"},
    };
    for (const auto& [record, text] : cases)
        EXPECT_EQ(WithoutColors(BattleLog::DescribeAction(record, "甲", "乙")), text);
}

TEST_F(BattleRecordUITest, NamesGuardsSpiritsAndBosses)
{
    // The second value is added after the sixth field of the opponent. Titles do not simply rise
    // with the number, as 150 ranks as 王者 but 100 as 寂灭. A world boss takes its stage from the
    // eighth field, so ":4" alone, being the seventh, changes nothing.
    const std::tuple<BattleResultType, std::string, std::string> cases[] = {
        {JinDiBattle, ":100", GetColoredText("敌【寂灭】", Colors::Red)},
        {JinDiBattle, ":150", GetColoredText("敌【王者】", Colors::Orange)},
        {JinDiBattle, ":30", GetColoredText("敌【精英】", Colors::Blue)},
        {JinDiBattle, ":15", GetColoredText("敌【使者】", Colors::Green)},
        {JinDiBattle, ":7", "敌【守卫】"},
        {JinDiBattle, "", "敌"},
        {BattleResultType::TiaoZhanQiLing, ":350", GetColoredText("仙阶器灵", 3) + GetColoredText("【五阶】", 3)},
        {BattleResultType::TiaoZhanQiLing, ":120", GetColoredText("灵阶器灵", 2) + GetColoredText("【二阶】", 1)},
        {BattleResultType::WorldBoss, ":0:4", GetColoredText("敌·四阶", 4)},
        {BattleResultType::WorldBoss, ":4", "敌"},
        {BattleResultType::BiShi, ":100:4", "敌"},
    };
    for (const auto& [type, tail, name] : cases)
        EXPECT_EQ(BattleFighter::ReadOpponent(Battle(type, {}, "1:敌:1.5e3:99:0:0" + tail)).Name, name);
}

TEST_F(BattleRecordUITest, ShowsTheResultOfEachKindOfBattle)
{
    // Without records nobody falls, hence the 【超时】 in the titles. The world boss shows its own
    // title instead, even for a battle that is not won.
    const std::tuple<BattleResultType, bool, std::string> cases[] = {
        {BattleResultType::TiaoZhanNormal, true, "战斗胜利【超时】 挑战成功！并未获得任何奖励"},
        {BattleResultType::TiaoZhanZuZhang, false, "战斗失败【超时】 挑战族长失败，请稍后尝试挑战"},
        {BattleResultType::TiaoZhanQiLing, true, "战斗胜利【超时】 恭喜道友挑战器灵成功"},
        {BattleResultType::WorldBoss, false, "参与伏魔奖励 初道 +0\r\n界源 +0\r\n机缘 +0\r\n"},
        {BattleResultType::None, true, "战斗胜利【超时】 神秘物品"},
    };
    for (const auto& [type, won, result] : cases)
    {
        auto battle = Battle(type);
        battle.IsScuessful = won;
        Play(battle);
        Tick();
        EXPECT_EQ(Result(), result);
    }
}

TEST_F(BattleRecordUITest, ALongBattleCanBeSkippedToItsTrueResult)
{
    // Twenty blows of 10 use up the 200 hit points exactly. At the skip only ten have been played,
    // yet the result must lack 【超时】, so the other ten have to count too.
    Play(Battle(JinDiBattle, std::vector(20, Blow(0, 10))));
    Tick(9);
    EXPECT_EQ(TextOf("ButtonClose/Text"), "退出(12s)");
    Tick();
    EXPECT_EQ(TextOf("ButtonClose/Text"), "跳过");
    Click("ButtonClose");
    EXPECT_FALSE(Shows("BattleRecord"));
    EXPECT_EQ(Result(), "战斗胜利 恭喜道友挑战成功，进入禁地下一层");
}

TEST_F(BattleRecordUITest, SkippingTheLastSecondShowsTheResultNoMore)
{
    // Nine actions and the result take ten ticks, and the battle ends with the eleventh. In that
    // last second the button still says 跳过, and a click must not open the dialog again.
    Play(Battle(JinDiBattle, std::vector(9, Blow(0, 25))));
    Tick(10);
    EXPECT_EQ(Result(), "战斗胜利 恭喜道友挑战成功，进入禁地下一层");
    Click("ButtonYes");
    EXPECT_EQ(TextOf("ButtonClose/Text"), "跳过");
    Click("ButtonClose");
    EXPECT_FALSE(Shows("BattleRecord"));
    EXPECT_FALSE(Shows("RewardsDialog"));
}

TEST_F(BattleRecordUITest, SlowFramesDoNotLoseTheResult)
{
    Play(Battle(JinDiBattle, std::vector(4, Blow(0, 50))));
    // Eleven frames make 9.9 s. Even if each of the four actions and the result had to wait for
    // two frames, ten would do.
    for (int frame = 0; frame < 11; ++frame)
        Frame(900ms);
    EXPECT_THAT(Result(), testing::StartsWith("战斗胜利 "));
}

TEST_F(BattleRecordUITest, OffersTheNextLayerOnlyAfterAWinInAForbiddenLand)
{
    // Gives the answer for one battle. It also checks that the button is still hidden once the
    // result is closed, and appears only with the next tick.
    const auto offers = [this](BattleResultType type, bool won, int next) {
        auto battle = Battle(type);
        battle.IsScuessful = won;
        battle.JinDiItemId = next;
        Play(battle);
        Tick();
        Click("ButtonYes");
        EXPECT_FALSE(Shows("ButtonNext"));
        Tick();
        return Shows("ButtonNext");
    };
    // Each of these three breaks one condition: a next layer, a win and a forbidden land.
    EXPECT_FALSE(offers(JinDiBattle, true, 0));
    EXPECT_FALSE(offers(JinDiBattle, false, 3));
    EXPECT_FALSE(offers(BattleResultType::BiShi, true, 3));
    ASSERT_TRUE(offers(JinDiBattle, true, 3));
    // The click's request stays unanswered, so the window has to close by itself and no new battle
    // opens over it.
    ServerRuns = false;
    TakeRequests();
    Click("ButtonNext");
    EXPECT_THAT(TakeRequests(), ElementsAre("66 Id=3"));
    EXPECT_FALSE(Shows("BattleRecord"));
}

TEST_F(BattleRecordUITest, AFighterWithoutHitPointsHasAnEmptyBar)
{
    // Zero of zero hit points must give an empty bar, not the NaN of 0/0.
    Play(Battle(JinDiBattle, {}, "1:敌:0:0:0:0"));
    EXPECT_EQ(FillOf("BattleUnitLeft"), 1);
    EXPECT_EQ(FillOf("BattleUnitRight"), 0);
    EXPECT_EQ(TextOf("TextPH", 1), "【0%】0/0");
}

TEST_F(BattleRecordUITest, ABrokenBattleIsLoggedAndCanBeClosed)
{
    auto alone = Battle(JinDiBattle, {Blow(0, 1)});
    alone.Members.pop_back();
    // In turn: no opponent, a field too few, hit points that are no number, text in a number's
    // place, and a spell id without an entry. The first four fail on reading the members, the last
    // on telling the action.
    for (const BattleResponseModel& battle :
         {alone, Battle(JinDiBattle, {}, "1:敌:100:0:0"), Battle(JinDiBattle, {}, "1:敌:nan:0:0:0"),
          Battle(JinDiBattle, {}, "1:敌:100:0:金:0"),
          Battle(JinDiBattle, {{.DamageType = DamageType::DaoFa, .DaoFaId = 99}})})
    {
        Play(battle);
        Tick(3);
        // Exactly one entry after three ticks, so the error must not be logged again each second.
        EXPECT_THAT(TakeLog(), ElementsAre(testing::StartsWith("Vantrel.Client.UI.BattleRecordUI.")));
        Click("ButtonYes");
        Click("ButtonClose");
        EXPECT_FALSE(Shows("BattleRecord"));
    }
}

}
