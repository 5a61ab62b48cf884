/*
 * Raises equipment, craft and furnace in a late game, then sweeps and challenges a spirit.
 */
#include "tests/support/PlayTest.h"

namespace Vantrel::Testing
{

TEST_F(PlayTest, EquipmentCraftAndFurnaceAreRaisedAndASpiritIsSweptAndChallenged)
{
    Drive& game = StartLateGame();
    game.Click("ButtonPractice");
    game.Click("ButtonLianQi");
    game.Click("ButtonFunction2");
    game.Click("ZhuangBeiItem/ButtonUpgrade");
    game.Await("ZhuangBei/TextLevel", "【二阶】（+10）");
    game.Click("ButtonEnhance");
    game.Await("ZhuangBeiItem/TextCount", "+11");
    game.Click("ButtonReturn");

    game.Click("ButtonFunction1");
    game.Click("ButtonXiuLian");
    game.Click("ButtonYes");
    game.Await("QiDao/TextLevel", "炼器师·【三阶】");
    game.Click("ButtonUpgradeLuDing");
    game.Click("ButtonYes");
    game.Await("TextLuDing", "炼器炉·【三品】");

    game.Click("ButtonSaoDang");
    // A sweep of 0 rounds shows that it has begun. The same button then ends it, and the wait for
    // its text to go keeps the challenge from starting too early.
    game.Await("QiDaoItem/TextCost", "已完成扫荡0轮");
    game.Click("ButtonSaoDang");
    game.AwaitGone("TextSaoDang");

    game.Click("ButtonTiaoZhan");
    game.Await("BattleRecord");
    game.Await("QiDaoItem/TextCount", "7/10");
}

}
