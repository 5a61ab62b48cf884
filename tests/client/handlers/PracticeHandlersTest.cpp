/*
 * Feeds the client one server message at a time and checks what happens to experience, level,
 * practice features, currencies and titles. A test may shape the player with Given, then hands
 * Check rows of a message, the expected change to the player and the expected events and texts.
 * Rows do not build on each other: an expected change or difference is written against the
 * starting player, not against the row above. Values kept in Global are set or read by hand around
 * Check.
 */
#include "client/Global.h"
#include "host/services/Utility.h"
#include "tests/client/handlers/HandlerFixture.h"

namespace Vantrel::Client
{

using Data::Number;

using PracticeHandlers = HandlerFixture;

// The shown unit is worth 10000: a delta of 12500 reads 1.25【灵石】 and -30000 reads 3, with the sign
// moved into the wording. The reason 自动 adds ExpTicked to ExpChanged; the other reasons here do
// not.
TEST_F(PracticeHandlers, ExperienceIsShownInTheUnitOfTheLocation)
{
    const auto exp = [](double delta, const char* reason) {
        return Answer<Data::ExpResponseModel>([&](auto& m) {
            m.Current = Number(2.5, 2, 0);
            m.Delta = Number(delta);
            m.Reason = reason;
        });
    };
    // The messages carry no age, so the Age of 6000 expected below has to be worked out from this
    // creation time.
    Given([](Player& p) { p.CreatedTimestamp = Utility::GetTimestamp() - 6000; });
    const auto changed = [](Player& p) {
        p.Age = 6000;
        p.Exp.CurrentExp = Number(2.5, 2, 0);
    };
    Check({
        {exp(12500, "自动"), changed, {"ExpChanged", "ExpTicked", "green: 自动获得了 1.25【灵石】"}},
        {exp(-30000, "炼丹"), changed, {"ExpChanged", "warning: 炼丹消耗了 3【灵石】"}},
    });

    // The flag stays set for the rest of the test, so rows that expect a text for a gain belong
    // above this line. Below it a gain raises its event alone, and a 自动 tick of zero warns.
    Global::InDaoXinUI = true;
    Check({
        {exp(12500, "悟道"), changed, {"ExpChanged"}},
        {exp(0, "自动"), changed, {"ExpChanged", "ExpTicked", "warning: 正在秘境中，不能获得任何修为！"}},
    });
}

TEST_F(PracticeHandlers, OnlyASuccessfulUpgradeChangesTheLevel)
{
    // Level 751 goes out with every result, so a handler that took the level without looking at
    // the result would break the Unchanged rows.
    const auto upgrade = [](int result) {
        return Answer<Data::PlayerUpgradeResponseModel>([&](auto& m) {
            m.Result = Data::CharactorUpgradeResult{result};
            m.Level = 751;
        });
    };
    // Result 1 has to write both Level and Exp.Level. Result 0 is silent, and 2 to 6 differ in
    // their text alone.
    Check({
        {upgrade(0), Unchanged, {}},
        {upgrade(1), [](Player& p) { p.Level = p.Exp.Level = 751; }, {"UpgradePlayer(1)", "green: 恭喜升级"}},
        {upgrade(2), Unchanged, {"warning: 修为不足以抵挡天劫，请道友潜心修炼！"}},
        {upgrade(3), Unchanged, {"green: 界面已经打开，请道友渡劫升入上一界"}},
        {upgrade(4),
         Unchanged,
         {"warning: 界面被天道压制，无法破界，请道友等待破界时机，满足破界条件后当日12点或者21点开启新界面!"}},
        {upgrade(5), Unchanged, {"warning: 此界尚未被破，需要更多的道友方能破界！"}},
        {upgrade(6), Unchanged, {"warning: 界面已破，但是道友尚自身并未通过破界考验，请先行破界！"}},
    });
}

TEST_F(PracticeHandlers, FeaturesAndMultipliersReachTheSpeed)
{
    // Count names the feature and comes back in BuffChanged, Id picks the item within it and
    // ValueInt32 is its new value. An item already made is overwritten, one not yet made is
    // appended, as {1, 1} in ZhuanSheng, and the unknown Id 99 fails. MultiplyExp and the log
    // events are stored without raising an event.
    Check({
        {Answer(Type::UpgradePractice, {.Id = 2, .Count = 2, .ValueInt32 = 5}),
         [](Player& p) { p.Equipment.MadeItems[0].Value = 5; },
         {"LianQi", "BuffChanged(2)"}},
        {Answer(Type::UpgradePractice, {.Id = 1, .Count = 16, .ValueInt32 = 1}),
         [](Player& p) { p.ZhuanSheng.MadeItems.push_back({1, 1}); },
         {"ZhuanSheng", "BuffChanged(16)"}},
        {Answer(Type::UpgradePractice, {.Id = 1, .Count = 17, .ValueInt32 = 4}),
         [](Player& p) { p.DanYao.MadeItems[0].Value = 4; },
         {"LianDan", "BuffChanged(17)"}},
        {Answer(Type::UpgradePractice, {.Id = 99, .Count = 1, .ValueInt32 = 1}), Unchanged, {"failed"}},
        {Answer(Type::MultiplyExp, {.Id = 200}), [](Player& p) { p.ExpBuff = 200; }, {}},
        {Answer<Data::LogEventsResponseModel>([](auto& m) { m.LogEvents = {{500, 2}, {900, 3}}; }),
         [](Player& p) { p.LogEvents = {{500, 2}, {900, 3}}; },
         {}},
    });
}

TEST_F(PracticeHandlers, TheOfflineMessageListsWhatWasGained)
{
    using enum Data::ResourceType;
    Data::OfflineRewardResponseModel reward;
    // In milliseconds: 5'400'000 / 3'600'000 gives the 1.5 hours of the text.
    reward.Time = 5'400'000;
    reward.Records = {{Exp, Number(25000)}, {DaoXin, Number::Zero}, {XianYuan, Number(10000)}};
    Testing::Deliver(reward);
    // A reward of nothing but zeros must not replace the text of the first delivery, just as the
    // zero DaoXin record is left out of that text.
    reward.Records = {{Exp, Number::Zero}};
    Testing::Deliver(reward);

    EXPECT_EQ(Global::OfflineMessage,
              "离线了<color=#66FF66>1.5小时</color>，获得了<color=#66FF66>"
              "修为 <color=#66FF66>2.5【灵石】</color>\r\n仙缘 <color=#66FF66>1【灵石】</color></color>");
    EXPECT_THAT(TakeSeen(), testing::IsEmpty());
}

using ResourceHandlers = HandlerFixture;

TEST_F(ResourceHandlers, StoreTheNewAmountAndShowTheDifference)
{
    // Texts show the difference to the starting amount: 1007 against 1000 DaoXin gives 7, and 1990
    // against 2000 XianYuan costs 10. An equal amount raises the event without a text. TianFuDian
    // counts points used, so its rise from 12 to 14 shows as a cost of 2. DunWuDian sent in
    // ValueInt64 instead of ValueInt32 fails.
    Check({
        {Answer(Type::DaoXin, {.ValueInt32 = 1000}), Unchanged, {"DaoXin"}},
        {Answer(Type::DaoXin, {.Id = 2, .Count = 3, .ValueInt32 = 1007}),
         [](Player& p) {
             p.DaoXin.TotalRequestedCount = 1007;
             p.DaoXin.RequestedCount = 2;
             p.DaoXin.RemainAdCount = 3;
             // The message has no time in it, so the moment of handling is stored; ShiDaoBuff
             // below takes its time, 777, from the message.
             p.DaoXin.RequestAdTimestamp = Utility::GetTimestamp();
         },
         {"DaoXin", "green: 恭喜获得 7【道心】"}},
        {Answer(Type::XianYuan, {.ValueInt32 = 1990}),
         [](Player& p) { p.XianYuan.TotalCount = 1990; },
         {"XianYuanChanged", "red: 消耗10【仙缘】"}},
        {Answer(Type::XianYuan, {.Id = 4, .ValueInt32 = 2000}),
         [](Player& p) {
             // Count and Timestamp change because this row carries an Id; the XianYuan row above
             // has none and leaves both alone.
             p.XianYuan.Count = 4;
             p.XianYuan.Timestamp = Utility::GetTimestamp();
         },
         {"XianYuanChanged"}},
        {Answer(Type::DunWuDian, {.ValueInt32 = 4999}),
         [](Player& p) { p.DunWuDian = 4999; },
         {"DUNWUDIANCHANGED", "red: 消耗1【顿悟点】"}},
        {Answer(Type::DunWuDian, {.ValueInt64 = 4999}), Unchanged, {"failed"}},
        {Answer(Type::QianNeng, {.ValueInt64 = 0}),
         [](Player& p) { p.DaoYin.TotalQianNeng = 0; },
         {"QianNengChanged", "red: 消耗5000000000【潜能】"}},
        {Answer(Type::DaoYin, {.ValueInt32 = 305}),
         [](Player& p) { p.DaoYin.TotalDaoYin = 305; },
         {"DaoYinChanged", "green: 恭喜获得 5【道音】"}},
        {Answer(Type::TianFuDianChanged, {.ValueInt32 = 14}),
         [](Player& p) { p.TianFu.UsedTianFuDian = 14; },
         {"TianFuDianChanged", "red: 消耗2【天赋点】"}},
        {Answer(Type::QiLing, {.ValueInt64 = 8}),
         [](Player& p) { p.Materials.QiLing = 8; },
         {"QiLingChanged", "green: 恭喜获得 8【器灵】"}},
        {Answer(Type::QiangHuaShi, {.ValueInt64 = 9}),
         [](Player& p) { p.Materials.QiangHuaShi = 9; },
         {"QiangHuaShiChanged", "green: 恭喜获得 9【强化石】"}},
        {Answer(Type::GongDe, {.ValueInt32 = 6}), [](Player& p) { p.GongDe = 6; }, {"green: 恭喜获得 6【功德】"}},
        {Answer(Type::ShiDaoBuff, {.Id = 1, .ValueInt32 = 20, .ValueInt64 = 777}),
         [](Player& p) {
             p.ShiDao.BuffCount = 1;
             p.ShiDao.BuffPercent = 20;
             p.ShiDao.RequestBuffTimestamp = 777;
         },
         {"ShiDaoBuffChanged"}},
        {Answer(Type::DaoHangValue, {.ValueInt64 = 73'000'200}),
         [](Player& p) { p.DaoHang.Count = 73'000'200; },
         {"DAOHANGCHANGED", "green: 恭喜获得 200【道行】"}},
    });
    // The DaoHangValue row has to stay last, since this reads the player it left behind.
    EXPECT_GT(Global::GetPlayer().MaxHP, 12'600) << "a new dao path amount rebuilds the attributes";
}

using ChengHaoHandlers = HandlerFixture;

TEST_F(ChengHaoHandlers, ATitleIsAddedOnceAndARareOneUpgraded)
{
    // A title is held as a pair of location and id, so this is title 6 with location 0.
    Given([](Player& p) { p.ChengHao.ChengHaos.push_back({0, 6}); });
    // A title held under the same location and id is announced again but not stored twice: {2, 3}
    // stays single while {4, 3} is added. Id 8 is raised in place to 11 instead, and
    // ActiveLocation follows. Id 0 is ignored without a failure, unlike the unknown Id 9.
    Check({
        {Answer(Type::ChengHao, {.Id = 0}), Unchanged, {}},
        {Answer(Type::ChengHao, {.Id = 9}), Unchanged, {"failed"}},
        {Answer(Type::ChengHao, {.Id = 3, .ValueInt32 = 2}), Unchanged, {"green: 恭喜道友获得<3>界2称号3</>称号"}},
        {Answer(Type::ChengHao, {.Id = 3, .ValueInt32 = 4}),
         [](Player& p) { p.ChengHao.ChengHaos.push_back({4, 3}); },
         {"green: 恭喜道友获得<3>界4称号3</>称号"}},
        {Answer(Type::ChengHao, {.Id = 6}), Unchanged, {"green: 恭喜道友获得<3>称号6</>称号"}},
        {Answer(Type::ChengHao, {.Id = 7}),
         [](Player& p) { p.ChengHao.ChengHaos.push_back({0, 7}); },
         {"green: 恭喜道友获得<4>称号7</>称号"}},
        {Answer(Type::ChengHao, {.Id = 8}),
         [](Player& p) { p.ChengHao.ChengHaos[1][0] = p.ChengHao.ActiveLocation = 11; },
         {"green: 恭喜道友获得<5>称号8</>称号"}},
        {Answer(Type::ChengHaoChanged, {.Id = 3, .ValueInt32 = 2}),
         [](Player& p) {
             p.ChengHao.ActiveId = 3;
             p.ChengHao.ActiveLocation = 2;
         },
         {"CHENGHAOCHANGED"}},
    });
}

TEST_F(ChengHaoHandlers, VowPowerAndTheCustomTitle)
{
    Given([](Player& p) { p.YuanLi.Total = 150; });
    // Id is the new total and ValueInt32 the new current amount. The total goes from 150 to 200,
    // hence 50 gained, and the current amount from 40 to 30, hence 10 spent. A rise of the current
    // amount alone, to 45, has no text.
    Check({
        {Answer(Type::YuanLiChanged, {.Id = 200, .ValueInt32 = 30}),
         [](Player& p) { p.YuanLi = {200, 30}; },
         {"YuanLiChanged", "green: 恭喜道友获得50点愿力", "red: 消耗10点愿力"}},
        {Answer(Type::YuanLiChanged, {.Id = 150, .ValueInt32 = 45}),
         [](Player& p) { p.YuanLi.Current = 45; },
         {"YuanLiChanged"}},
        {Answer(Type::DingZhiChengHao, {.Id = 2, .Message = "剑仙"}),
         [](Player& p) {
             p.DingZhiChengHao.ChengHao = "剑仙";
             p.DingZhiChengHao.UsedCount = 2;
         },
         {"DingZhiChengHaoChanged", "green: 恭喜道友获得【<3>剑仙·150愿1</>】定制称号"}},
        {Answer(Type::DingZhiChengHaoStatusChanged, {.Id = 2}),
         [](Player& p) { p.DingZhiChengHao.IsActived = true; },
         {"DingZhiChengHaoStatusChanged"}},
    });
}

}
