/*
 * Checks the messages about realms, races, reputation, battles and the world boss: what they write
 * to the player and what they merely pass on. An event marked (record) comes with the received
 * message, and LastRecord fetches the latest one of a type once Check is done. Assertions after a
 * Check therefore depend on the order of its rows, although the expected changes to the player do
 * not.
 */
#include "tests/client/handlers/HandlerFixture.h"

namespace Vantrel::Client
{

using namespace Data;

using JieMianHandlers = HandlerFixture;

TEST_F(JieMianHandlers, RealmsReportTheirSeedsAndPeople)
{
    Given([](Player& p) { p.DaoZhong = {}; });
    // GetDaoZhong brings the 6 alone, so the Id of 8 has to come from what the client already
    // knows. Given empties DaoZhong first, which makes the writing of both fields visible.
    Check({
        {Answer(Type::PoJie, {.ValueInt32 = 8}), [](Player& p) { p.PoJie = 8; }, {"POJIESTATUS"}},
        {Answer(Type::DaoZhongStatus, {.ValueInt32 = 42}), Unchanged, {"DAOZHONGSTATUS(42)"}},
        {Answer(Type::GetDaoZhong, {.ValueInt32 = 6}),
         [](Player& p) { p.DaoZhong = {.Id = 8, .Count = 6}; },
         {"GETDAOZHONG"}},
        {Answer<LocationZhongZuResponseModel>([](auto& m) { m.ZuZhang = "青玄"; }),
         Unchanged,
         {"LocationZhongZuStatus(record)"}},
        {Answer<LocationPopulationResponseModel>([](auto& m) { m.Populations[8] = 120; }),
         Unchanged,
         {"LOCATIONPOPULATIONS(record)"}},
    });
    EXPECT_EQ(LastRecord<LocationPopulationResponseModel>().Populations.begin()->second, 120);
}

TEST_F(JieMianHandlers, ARaceIsChosenOrChanged)
{
    Given([](Player& p) { p.JinDi.Items.clear(); });
    // Id 1 is the race already held and gets a warning, while the unknown Id 4 fails; neither
    // counts as a change.
    Check({
        {Answer(Type::ChangeZhongZu, {.Id = 1, .ValueInt32 = 2}), Unchanged, {"warning: 切换种族失败，目标种族相同"}},
        {Answer(Type::ChangeZhongZu, {.Id = 4, .ValueInt32 = 2}), Unchanged, {"failed"}},
        {Answer(Type::ChangeZhongZu, {.Id = 2, .ValueInt32 = 2}),
         [](Player& p) { p.ZhongZu = {.Id = 2, .ChangedCount = 2}; },
         {"ChangeZhongZu(record)", "dialog: 恭喜道友顺利转生成为<2>族2</>"}},
    });
    // A blank player has no race yet, which turns the dialog from a rebirth into a first choice.
    Given([](Player& p) { p = Player(); });
    Check({
        {Answer(Type::ChangeZhongZu, {.Id = 3, .ValueInt32 = 0}),
         [](Player& p) { p.ZhongZu.Id = 3; },
         {"ChangeZhongZu(record)", "dialog: 恭喜道友选择成为<2>族3</>的一员"}},
    });
}

using MiJingHandlers = HandlerFixture;

TEST_F(MiJingHandlers, ReputationAndChallengesOpenTheForbiddenLands)
{
    // Without ValueInt64, ShengWang sets ShouHuTimes and raises nothing. 族260声望 is the race name
    // 族2 followed by 60, the step from 9390 to 9450; sending 9390 again raises the event without a
    // text. Id 3 fails, yet ShouHuTimes is written before that and stays. TiaoZhanJinDi updates
    // the item held for Id 5 and appends one for Id 3, whose middle field 2 is not in the message.
    Check({
        {Answer(Type::ShengWang, {.Id = 2, .ValueInt32 = 4}), [](Player& p) { p.JinDi.ShouHuTimes = 4; }, {}},
        {Answer(Type::ShengWang, {.Id = 2, .ValueInt32 = 0, .ValueInt64 = 9450}),
         [](Player& p) { p.ShengWang.Items[1]->ShengWang = 9450; },
         {"ShengWangChanged(2)", "green: 获得族260声望"}},
        {Answer(Type::ShengWang, {.Id = 2, .ValueInt32 = 0, .ValueInt64 = 9390}), Unchanged, {"ShengWangChanged(2)"}},
        {Answer(Type::ShengWang, {.Id = 3, .ValueInt32 = 4, .ValueInt64 = 10}),
         [](Player& p) { p.JinDi.ShouHuTimes = 4; },
         {"failed"}},
        {Answer(Type::TiaoZhanJinDi, {.Id = 5, .ValueInt32 = 8}),
         [](Player& p) { p.JinDi.Items[2]->TiaoZhanLevel = 8; },
         {"TiaoZhanJinDi"}},
        {Answer(Type::TiaoZhanJinDi, {.Id = 3, .ValueInt32 = 1}),
         [](Player& p) { p.JinDi.Items.push_back(std::make_shared<JinDiItem>(JinDiItem{3, 2, 1})); },
         {"TiaoZhanJinDi"}},
    });
}

using BattleHandlers = HandlerFixture;

TEST_F(BattleHandlers, OnlyDuelsAndTheWorldBossAreTallied)
{
    const auto battle = [](BattleResultType type, bool won) {
        return Answer<BattleResponseModel>([&](auto& m) {
            m.BattleType = type;
            m.IsScuessful = won;
        });
    };
    using enum BattleResultType;
    // A tally grows by one per message, split by battle type and outcome. TiaoZhanNormal is passed
    // on as a record but touches no tally.
    Check({
        {battle(BiShi, true), [](Player& p) { p.ShiDao.TotalShiDaoWinCount = 1; }, {"BATTLE(record)"}},
        {battle(BiShi, false), [](Player& p) { p.ShiDao.TotalShiDaoDefeatCount = 1; }, {"BATTLE(record)"}},
        {battle(WorldBoss, true), [](Player& p) { p.WorldBoss.TotalWinCount = 1; }, {"BATTLE(record)"}},
        {battle(WorldBoss, false), [](Player& p) { p.WorldBoss.TotalDefeatCount = 1; }, {"BATTLE(record)"}},
        {battle(TiaoZhanNormal, true), Unchanged, {"BATTLE(record)"}},
    });
    EXPECT_EQ(LastRecord<BattleResponseModel>().BattleType, TiaoZhanNormal);
}

TEST_F(BattleHandlers, RewardsAndFortunesAddUp)
{
    ShiDaoStatusResponseModel trials;
    trials.ShiDaoCount = 2;
    trials.TiaoZhanCount = 3;
    // Rewards are pairs of name and amount; this one becomes the 4 in JiFen.
    trials.Rewards = "ShiDaoJiFen:4|";
    trials.Logs = {R"({"Times": 1})", R"({"Times": 2, "IsWinner": true})"};
    WorldBossStatusResponseModel attack;
    attack.AttackCount = 2;
    attack.ChuDao = 3;
    attack.JieYuan = 4;
    attack.JiYuanItems = {{5, 1, 2}, {6, 1, 1}};
    Given([](Player& p) {
        // Starting from 10 tells replacing from adding: AttackCount becomes 2, while ChuDao and
        // JieYuan become 13 and 14.
        p.WorldBoss.AttackCount = p.WorldBoss.ChuDao = p.WorldBoss.JieYuan = 10;
        p.WorldBoss.AddJiYuan(5, 1, 2);
        // The same id with another second key is an entry of its own: (5, 1) holds 2 and (5, 2)
        // holds 1.
        p.WorldBoss.AddJiYuan(5, 2, 1);
        // This entry has to vanish, since the received log replaces the old one.
        p.ShiDao.BattleLog = {{.Times = 9}};
    });
    // The attack adds its 2 of (5, 1) to the 2 held, which gives 4, and creates (6, 1). In
    // JiYuanConsumed, Count is the second key and not an amount: with 1 it lowers that entry from
    // 2 to 1, with 2 it uses up the last of (5, 2) and removes the entry, and without Count it
    // fails. GetJiYuan adds to what is held: 5000 and 5 make 5005.
    Check({
        {trials,
         [](Player& p) {
             p.ShiDao.ShiDaoCount = 2;
             p.ShiDao.TiaoZhanCount = 3;
             p.ShiDao.JiFen = 4;
             p.ShiDao.BattleLog = {{.Times = 1}, {.Times = 2, .IsWinner = true}};
         },
         {"JiFenChanged"}},
        {attack,
         [](Player& p) {
             p.WorldBoss.AttackCount = 2;
             p.WorldBoss.ChuDao = 13;
             p.WorldBoss.JieYuan = 14;
             p.WorldBoss.JiYuan[0]->Count = 4;
             p.WorldBoss.AddJiYuan(6, 1, 1);
         },
         {"WorldBossRewards(record)"}},
        {Answer(Type::WorldBossInfo, {.Count = 3}), Unchanged, {"WorldBossInfo(record)"}},
        {WorldBossLogResponseModel(), Unchanged, {"WorldBossLogs(record)"}},
        {Answer(Type::GetJiYuan, {.Message = "DunWuDian:5|DaoXin:1"}),
         [](Player& p) {
             p.DunWuDian = 5005;
             p.DaoXin.TotalRequestedCount = 1001;
         },
         {"获得奖励: DunWuDian:5|DaoXin:1"}},
        {Answer(Type::JiYuanConsumed, {.Id = 5, .Count = 1}),
         [](Player& p) { p.WorldBoss.JiYuan[0]->Count = 1; },
         {"JiYuanConsumed(record)"}},
        {Answer(Type::JiYuanConsumed, {.Id = 5, .Count = 2}),
         [](Player& p) { p.WorldBoss.JiYuan.pop_back(); },
         {"JiYuanRemoved"}},
        {Answer(Type::JiYuanConsumed, {.Id = 5}), Unchanged, {"failed"}},
    });
    // The JiYuanRemoved row and the failing one after it pass on no record, so the latest is still
    // the one with Count 1.
    EXPECT_EQ(LastRecord<CommonResponseModel>().Count, 1);
}

}
