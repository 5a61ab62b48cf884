/*
 * Plays a duel boosted by an ad and an attack on the world boss, and watches both battles through
 * WatchBattle. Each test adjusts the player of the late game, so that its outcome does not depend
 * on what that player already holds.
 */
#include "data/player/Player.h"
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

namespace
{

/// Watches the replay to its result, and leaves it.
void WatchBattle(Drive& game, const std::string& reward)
{
    game.Await("TextBattleLog", "造成了");
    game.Await("ShiDaoRewards", reward);
    game.Click("ButtonYes");
    // The button reads 跳过 while the replay runs, so the click waits until it reads otherwise.
    game.AwaitChange("ButtonClose/Text", "跳过");
    game.Click("ButtonClose");
    game.AwaitGone("BattleRecord");
}

}

TEST_F(PlayTest, AnAdBoostsThePlayerForADuel)
{
    Drive& game =
        StartLateGame({.Adjust = [](Data::Player& player) { player.ConsumableVip = {}; }, .AdNetwork = "CSJ"});
    game.Click("ButtonShiDao");
    game.Click("PanelShiDaoAd/ButtonAd");
    game.Click("ButtonYes");
    // The reward has to show before the ad is closed, as a video left early earns none.
    game.Await("TextRewarded");
    game.Click("ButtonClose");
    game.Await("PanelShiDaoAd/TextDescription", "1/1 所有属性增加");

    game.Click("ButtonSuiJi");
    WatchBattle(game, "顿悟点");
    game.Await("PanelSuiJiShiDao/TextCount", "【4/10】");
    game.Await("TextShiDaoLog", "第550次试道");
}

TEST_F(PlayTest, AnAttackOnTheWorldBossYieldsAFortuneToClaim)
{
    // Emptied, so that the fortune found later is one that this battle yields.
    Drive& game = StartLateGame({.Adjust = [](Data::Player& player) { player.WorldBoss.JiYuan.clear(); }});
    game.Click("ButtonShiDao");
    game.Click("ButtonFuMo");
    game.Await("TextBossName", "湮世魔将·三阶");
    game.Click("ButtonZhanDou");
    WatchBattle(game, "机缘 +");
    game.AwaitChange("TextChuDao", "584");

    game.Click("ButtonJiYuan");
    game.Await("JiYuanItem/TextName", "混沌界·未来·三阶");
    // The name carries the size of the stack. Claiming one of two changes the name, while claiming
    // a single one removes the item.
    const std::string stack = game.TextOf("JiYuanItem/TextName");
    game.Click("ButtonAction");
    game.Await("ShiDaoRewards", "器灵 +");
    // A win yields two fortunes, and a defeat one.
    if (stack.ends_with("【2】"))
        game.AwaitChange("JiYuanItem/TextName", stack);
    else
        game.AwaitGone("JiYuanItem");
}

}
