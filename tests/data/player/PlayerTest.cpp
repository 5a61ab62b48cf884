/*
 * Checks the player as a whole: reincarnation, the joined buffs, task times, points, rewards,
 * titles, VIP days, purchases and the presetting of missing parts. Restore joins what the parts
 * give into the player's totals, and RestoreExp is enough to renew the experience speed and the
 * buffs behind it after a level or count is changed by hand. Some tests also edit the shared game
 * data through the fixture's reference, and the player sees the change at its next calculation.
 */
#include "data/player/account/VipPlayer.h"
#include "tests/data/player/PlayerFixture.h"

namespace Vantrel::Data
{
namespace
{

using PlayerTest = PlayerFixture;
using testing::ElementsAre;

TEST_F(PlayerTest, AReincarnationKeepsItsUnlocksWhileTheRangesFollowTheRealLocation)
{
    EXPECT_TRUE(player.IsInLunHui());
    // The level and location before the reincarnation, 900 and 9, are kept beside the present
    // location 8.
    EXPECT_EQ(std::tuple(player.GetLevelOrLunHuiLevel(), player.Location().Id, player.LunHuiLocation().Id),
              std::tuple(900, 8, 9));
    EXPECT_EQ(std::tuple(player.ExtraDaoXin, player.ExtraXianYuan), std::tuple(3, 9));
    EXPECT_EQ(std::tuple(player.XianYuan.Min, player.XianYuan.Max), std::tuple(8, 21));
    EXPECT_EQ(std::tuple(player.DaoYin.MinDaoYin, player.DaoYin.MaxDaoYin), std::tuple(2, 9));
    EXPECT_EQ(std::tuple(player.WenDaoCount, player.XunDaoCount), std::tuple(2, 4));
    EXPECT_EQ(std::tuple(player.ChangeNameCount, player.ChangeZhongZuCount), std::tuple(4, 2));

    // Being back at level 900 already ends the reincarnation, so the comparison is strict.
    player.Level = 900;
    EXPECT_FALSE(player.IsInLunHui());

    const Player young = Restored(R"({"Level": 201})");
    // Without a reincarnation the first getter falls back to the present level, while
    // GetLevelBeforeLunHui has nothing to return and throws. The two counts are not stopped at
    // zero.
    EXPECT_EQ(std::tuple(young.GetLevelOrLunHuiLevel(), young.WenDaoCount, young.XunDaoCount), std::tuple(201, -1, -3));
    EXPECT_THROW(young.GetLevelBeforeLunHui(), Error);
}

TEST_F(PlayerTest, TheBuffsOfAllPartsAreJoined)
{
    // Elixirs 5.324, refining 2, fate grids 1.045, seed 1.6, title 1.204 and reincarnation 2; the server's 50% is not
    // shown.
    EXPECT_NEAR(player.Exp.SpeedBuff.ToDouble(), 42.870722048 * 1.5, 1e-9);
    EXPECT_NEAR(player.Exp.Speed.ToDouble(), 3868653.9576, 1e-3);
    EXPECT_EQ(player.Exp.UpgradeExp.ToDouble(), 750'000);
    // A shown percentage is the factor less one: the product 42.8707 without the server's share
    // gives 4187.07%, and the time factor 1.5859375 gives 58.59%.
    EXPECT_EQ(player.Exp.SpeedBuffString, "修为速度+" + Green("4187.07%") + "\r\n道心+" + Green("81") + "，仙缘+" +
                                              Green("48") + "，道音+" + Green("8") + "，悟性+" + Green("12") +
                                              "，时间流速+" + Green("58.59%"));
    EXPECT_EQ(std::tuple(player.DaoXin.TotalCount, player.XianYuan.Total, player.DaoYin.Total, player.WuXing),
              std::tuple(1081, 2048, 308, 127));
    EXPECT_NEAR(player.TimeBuff, 1.25 * 1.25 * 1.015, 1e-12);
    EXPECT_EQ(player.ChengHao.BuffString, Green("20.4%"));
    EXPECT_EQ(player.LunHui.BuffString, Green("100%"));

    EXPECT_EQ(player.TotalBuffsString.size(), 18);
    EXPECT_EQ(player.TotalBuffsString.at(FeatureType::LianQi), "修为速度+" + Green("100%") + "\r\n道心+" + Green("2"));
    EXPECT_EQ(player.TotalBuffsString.at(FeatureType::LunHui), "修为速度+" + Green("100%"));
    EXPECT_EQ(player.TotalBuffsString.at(FeatureType::MingGe), player.MingGe.TotalBuffStrings);
    // A part without a buff still has an entry, with empty text, and at() would throw if it were
    // absent.
    EXPECT_EQ(player.TotalBuffsString.at(FeatureType::Soul), "");

    const Number speed = player.Exp.Speed;
    // Restoring again has to start from the stored values. Multiplying the buffs onto the earlier
    // speed would raise it each time.
    player.Restore();
    EXPECT_TRUE(player.Exp.Speed.Equal(speed));
}

TEST_F(PlayerTest, TheDaoSeedFadesThroughItsLocationAndLapsesOutsideIt)
{
    // The values fit a full 200% for ten seeds that loses a tenth every ten levels. At level 750
    // that is 200 × 0.6 × 5 / 10 = 60, and at level 701 the seeds beyond ten add nothing.
    for (const auto& [level, count, percent] : {std::tuple{701, 25, 200.0}, {750, 5, 60.0}, {800, 10, 20.0}})
    {
        player.Level = level;
        player.DaoZhong.Count = count;
        player.RestoreExp();
        EXPECT_NEAR(player.DaoZhong.Buff, percent, 1e-9) << level;
    }
    // Level 801 lies outside the location of the seed, and RestoreExp then clears its id and count
    // as well as its buff, so going back to a lower level would not revive it.
    player.Level = 801;
    player.RestoreExp();
    EXPECT_EQ(std::tuple(player.DaoZhong.Id, player.DaoZhong.Count, player.DaoZhong.Buff), std::tuple(0, 0, 0));
}

TEST_F(PlayerTest, ALocationThatNeedsNoSeedsKeepsTheOtherBuffs)
{
    // A need of zero must not become a divisor. The seed drops out of the product, which is why
    // the expected speed is divided by its 1.6.
    data.Locations[7].NeedDaoZhong = 0;
    player.RestoreExp();
    EXPECT_EQ(player.DaoZhong.Buff, 0);
    EXPECT_NEAR(player.Exp.SpeedBuff.ToDouble(), 42.870722048 * 1.5 / 1.6, 1e-9);
}

TEST_F(PlayerTest, TasksAreShortenedByTheTimeArtTheClearedLayersAndTheTimeBuff)
{
    // Divided by 1.27, times 0.998, divided by 1.5859375.
    EXPECT_EQ(player.GetMillisecondsByTimeRatio(3'600'000), 1'783'788);
    player.IsTestGroup = true;
    // The test group waits about 1/720 of the normal time, and the result is cut to whole
    // milliseconds.
    EXPECT_EQ(player.GetMillisecondsByTimeRatio(3'600'000), 2477);

    // In single precision 1.1 lies a little above itself.
    data.DaoShus[3].Buff = 110;
    // A divisor of exactly 1.1 would give 1,000,000,000. The smaller result pins the
    // single-precision division.
    EXPECT_EQ(Player().GetMillisecondsByTimeRatio(1'100'000'000), 999'999'978);
}

TEST_F(PlayerTest, TheSoulArtOpensTaskSlots)
{
    const auto& slots = player.ShenHun.TaskCountConfig;
    EXPECT_EQ(std::tuple(slots.SweepFuDi, slots.RongHeTianDao, slots.DaoHangWuDao, slots.ZhuZaoMingGe),
              std::tuple(3, 2, 3, 2));
}

TEST_F(PlayerTest, PointsAreEarnedEveryTenLevels)
{
    // The points fit one for every ten levels above 401, counted from the level before the
    // reincarnation: (900 - 401) / 10 is cut to 49, and level 411 gives 1. Level 301 gives 0 and
    // not a negative number.
    EXPECT_EQ(player.GetAvilableTianFuDian(), 49 - 12);
    EXPECT_EQ(player.GetAvilableXiangXingDian(), 39 * 4 - 18 + 4);
    EXPECT_EQ(Restored(R"({"Level": 301})").GetAvilableTianFuDian(), 0);
    EXPECT_EQ(Restored(R"({"Level": 411})").GetAvilableTianFuDian(), 1);
    EXPECT_EQ(Restored(R"({"Level": 501})").GetAvilableXiangXingDian(), 9);
}

TEST_F(PlayerTest, RewardsReachTheirResources)
{
    // Entries are split at the bars and then at the colon. A key may be a name or a number, a
    // third part is ignored, and empty entries, the unknown number 99 and text without a colon
    // pass without an error.
    player.ApplyRewards("Exp:30|DaoXin:2|3:3|DaoHang:4|ShiDaoJiFen:5|DunWuDian:-6:ignored||DaoYin:7|QianNeng:8|"
                        "QiLing:9|QiangHuaShi:10|ChuDao:11|JieYuan:12|GongDe:13|99:1|no colon");
    // An experience reward is counted in units of the current speed, here 30 × 12 times that speed
    // on top of the 3e8 already held.
    EXPECT_NEAR(player.Exp.CurrentExp.ToDouble(), 3e8 + 3868653.9576 * 30 * 12, 1);
    // The element type is given because the fields differ in width and 5,000,000,008 needs 64
    // bits. DaoYin.Total is still 308 after the reward, although TotalDaoYin has grown by 7.
    EXPECT_THAT((std::array<std::int64_t, 13>{player.DaoXin.TotalCount, player.XianYuan.Total, player.DaoHang.Count,
                                              player.ShiDao.JiFen, player.DunWuDian, player.DaoYin.TotalDaoYin,
                                              player.DaoYin.Total, player.DaoYin.TotalQianNeng, player.Materials.QiLing,
                                              player.Materials.QiangHuaShi, player.WorldBoss.ChuDao,
                                              player.WorldBoss.JieYuan, player.GongDe}),
                ElementsAre(1083, 2051, 73'000'004, 5, 4994, 307, 308, 5'000'000'008, 9, 10, 11, 12, 0));
}

TEST_F(PlayerTest, RewardsNeedASeparatorAndStopAtAMalformedEntry)
{
    // Text without a bar is not treated as a reward list, so even a well-formed single entry
    // changes nothing.
    player.ApplyRewards("DunWuDian:5");
    EXPECT_EQ(player.DunWuDian, 5000);
    for (const std::string entry : {"exp:1", "Exp:", "Exp:1.5", "Exp:2147483648"})
        EXPECT_THROW(player.ApplyRewards("DunWuDian:1|" + entry + "|DunWuDian:100"), Error) << entry;
    // Entries before the malformed one stay applied and those after it are not reached, so four
    // failing calls add 1 each to the 5000.
    EXPECT_EQ(player.DunWuDian, 5004);
}

TEST_F(PlayerTest, ATitleShowsItsLocationOrItsUpgrades)
{
    // The second argument is a location for title 3 but a number of upgrades for title 8. Zero
    // leaves the location out, an unknown title gives empty text, and a location without a row
    // throws.
    EXPECT_EQ(player.GetActivedChengHao(3, 2), "<color=#00CCFF>界2称号3</color>");
    EXPECT_EQ(player.GetActivedChengHao(8, 2), "<color=#FF7F00>称号8·2</color>");
    EXPECT_EQ(player.GetActivedChengHao(6, 0), "<color=#00CCFF>称号6</color>");
    EXPECT_EQ(player.GetActivedChengHao(9, 1), "");
    EXPECT_THROW(player.GetActivedChengHao(3, 11), Error);
}

TEST_F(PlayerTest, OnlyTheUpgradesOfHighTitlesRaiseTheirFactor)
{
    // An entry holds the location or upgrade count first and the title id second, and shorter
    // entries have to be tolerated. Title 8 takes the 20 of its later entry, giving 1.2 + 20 ×
    // 0.0004 = 1.208, while the 10 beside title 6 adds nothing.
    ChengHao titles{.ChengHaos = {{1, 8}, {10, 5}, {10, 6}, {}, {20, 8}, {7}}};
    for (const auto& [id, factor] : {std::pair{8, 1.208}, {7, 1.175}, {6, 1.15}, {5, 1.125}, {9, 1.0}, {0, 1.0}})
    {
        titles.ActiveId = id;
        titles.Restore();
        EXPECT_NEAR(titles.Buff, factor, 1e-12) << id;
    }
    // The result points into the list itself, so it is valid only until the list reallocates.
    EXPECT_EQ(titles.GetChengHaoById(8, 1), &titles.ChengHaos[0]);
    EXPECT_EQ(titles.GetChengHaoById(8, 2), nullptr);
}

TEST_F(PlayerTest, TheCustomTitleFollowsTheVowPower)
{
    EXPECT_EQ(player.YuanLi.Used, 110);
    EXPECT_EQ(player.DingZhiChengHao.BuffString, "<color=#00CCFF>5%</color>");
    // With true, the place for the title stays as the literal {1}. With false, the active title is
    // filled in, unless the custom title is marked as activated, as below.
    EXPECT_EQ(player.GetDingZhiChengHao(true), "<color=#00CCFF>{1}散人·150.5愿1</color>");
    EXPECT_EQ(player.GetDingZhiChengHao(false), "<color=#00CCFF><color=#FF7F00>称号8·10</color>·150.5愿1</color>");

    player.YuanLi.Total = 200;
    player.DingZhiChengHao.IsActived = true;
    EXPECT_EQ(player.GetDingZhiChengHao(false), "<color=#CC66FF>{1}散人·200愿2</color>");

    player.YuanLi.Total = 99;
    // The text follows Total at once, but the stored buff is renewed by RestoreExp. Below the
    // first requirement it returns to the neutral factor 1.
    player.RestoreExp();
    EXPECT_EQ(player.GetDingZhiChengHao(true), "");
    EXPECT_EQ(std::tuple(player.DingZhiChengHao.Buff, player.DingZhiChengHao.BuffString), std::tuple(1, ""));

    // Below one whole vow nothing shows, even where a title asks for less.
    data.DingZhiChengHaos[0].RequiredYuanLi = 0;
    player.YuanLi.Total = 0.5;
    EXPECT_EQ(player.GetDingZhiChengHao(true), "");
}

TEST_F(PlayerTest, TheVipPeriodEndsAfterItsDays)
{
    // The end is exclusive: one millisecond before it the period still runs, and at the end itself
    // it is over.
    EXPECT_TRUE(player.HasConsumableVip(1'702'591'999'999));
    EXPECT_FALSE(player.HasConsumableVip(1'702'592'000'000));
    // A number of days without a start gives no period at time 1, whereas an end time is enough by
    // itself.
    EXPECT_FALSE(Restored(R"({"ConsumableVip": {"Days": 30}})").HasConsumableVip(1));
    EXPECT_TRUE(Restored(R"({"ConsumableVip": {"EndTimestamp": 2}})").HasConsumableVip(1));
}

TEST_F(PlayerTest, PurchasesAreSplitByWhetherTheyAreProcessed)
{
    VipPlayer account{.TransactionLogs = {{30, 1, 0}}};
    // Processing covers the purchases present at this moment, so the one added afterwards stays
    // unprocessed. The total counts both, 30 + 68.
    account.ProcessAllTransactionLogs();
    account.TransactionLogs.emplace_back(68, 2, 0);
    EXPECT_THAT(account.GetProcessedTransactionLogs(), ElementsAre(testing::Field(&VipTransactionLog::Value, 30)));
    EXPECT_THAT(account.GetUnprocessedTransactionLogs(), ElementsAre(testing::Field(&VipTransactionLog::Value, 68)));
    EXPECT_EQ(account.GetTotalYuanLi(), 98);
}

TEST_F(PlayerTest, PresettingAddsOnlyWhatTheRecordLacks)
{
    player.ChengHaos = {{1, 1}};
    player.MingGe.Items.erase(player.MingGe.Items.begin());
    // The title list already has two entries, so the player's own ChengHaos are not copied into
    // it. Once that list is empty, the next call copies them.
    player.PresetProperties();
    EXPECT_EQ(player.ChengHao.ChengHaos.size(), 2);

    player.ChengHao.ChengHaos.clear();
    player.PresetProperties();
    EXPECT_THAT(player.ChengHao.ChengHaos, ElementsAre(ElementsAre(1, 1)));
    EXPECT_THAT(IdsOf(player.DaoHang.Items), ElementsAre(1));
    // The missing grid 7 is appended after 8 and 9 instead of returning to the front, and the
    // second call adds no duplicate.
    EXPECT_THAT(IdsOf(player.MingGe.Items), ElementsAre(8, 9, 7));
}

}
}
