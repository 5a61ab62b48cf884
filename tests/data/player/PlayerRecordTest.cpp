/*
 * Checks the stored form of a player: the defaults that reading fills in, the keys that writing
 * emits, and the errors for records that cannot be used. Reading and restoring are separate steps.
 * FromJson rejects bad syntax and values that do not fit their field, while Restore rejects
 * numbers that name no row of the game data. The last test drives the stored counts to both ends
 * of their range and expects derived values to stop there instead of wrapping.
 */
#include "tests/data/player/PlayerFixture.h"

#include <limits>

namespace Vantrel::Data
{
namespace
{

using PlayerRecordTest = PlayerFixture;

/// The stored keys of a part, in order.
std::string KeysOf(const auto& part)
{
    std::vector<std::string> keys;
    // The visitor ignores the values, so one generic lambda serves fields of different types.
    part.Fields(part, [&](const char* key, const auto&) { keys.emplace_back(key); });
    return Join(keys, " ");
}

/// Sets every stored integer below `value` that does not name a row.
template <typename T>
void SetCounts(T& value, bool highest)
{
    // The type picks the branch at compile time: signed integers are set, pointers are followed,
    // lists are walked element by element, and classes with Fields are visited field by field.
    // Strings, flags and floating-point values match no branch and stay as they are. Number is
    // excluded by name.
    if constexpr (std::signed_integral<T>)
        value = highest ? std::numeric_limits<T>::max() : std::numeric_limits<T>::min();
    else if constexpr (requires { value.get(); })
        SetCounts(*value, highest);
    else if constexpr (requires { value.emplace_back(); })
        for (auto& element : value)
            SetCounts(element, highest);
    else if constexpr (requires { T::Fields(value, nullptr); } && !std::same_as<T, Number>)
        T::Fields(value, [&](std::string_view key, auto& field) {
            // As a single integer, MadeItems is a position that Restore checks against the rows.
            // As a list it holds counts, so that form is still entered.
            const bool isPosition = key == "MadeItems" && std::integral<std::remove_reference_t<decltype(field)>>;
            // These keys select rows, and an extreme value in one of them would make Restore throw
            // before any count could be compared.
            if (!isPosition && !key.ends_with("Id") && key != "Key" && key != "Quality" && key != "Type" &&
                key != "LunHuis")
                SetCounts(field, highest);
        });
}

TEST_F(PlayerRecordTest, AnEmptyRecordGivesANewCharacter)
{
    // The record is read but not restored, so these are the defaults that reading alone leaves.
    // They equal those of a player made by the constructor.
    const auto empty = FromJson<Player>("{}");
    EXPECT_EQ(empty.Name, "修真");
    EXPECT_EQ(std::tuple(empty.Gender, empty.Level, empty.Exp.Level, empty.MiJingTask.Id, empty.WuXing),
              std::tuple(1, 1, 1, 1, 110));
    EXPECT_THAT((std::array{empty.ChengHao.Buff, empty.LunHui.Buff, empty.DingZhiChengHao.Buff, empty.TimeBuff}),
                testing::Each(1));
    EXPECT_DOUBLE_EQ(empty.Exp.UpgradeExp.ToDouble(), 9223372036854775808.0);
    EXPECT_EQ(ToJson(empty), ToJson(Player("修真", 1)));
}

TEST_F(PlayerRecordTest, AnObjectReplacesItsPartWithTheDefaultsOfItsClass)
{
    // A new player has task id 1 and experience level 1, but a given object starts from its
    // class's own defaults, so the missing Id and Level become 0. A null clears an optional task,
    // and an unknown key is skipped.
    const auto read = FromJson<Player>(R"({"MiJingTask": {"StartTime": 7}, "Exp": {}, "Unknown": [1],
        "ShengWang": {"Items": [{"ZhongZu": 2}]}, "GongFa": {"DaoFaItems": [{"Id": 3}], "XunDaoTask": null},
        "DaoXin": {"LearnTask": {"Id": 4}, "RongHeTasks": null}, "XiangXing": null, "Soul": {}})");
    EXPECT_EQ(std::tuple(read.MiJingTask.Id, read.MiJingTask.StartTime, read.Exp.Level), std::tuple(0, 7, 0));
    EXPECT_EQ(read.ShengWang.Items.at(0)->ShengWang, -9000);
    EXPECT_EQ(read.GongFa.DaoFaItems.at(0)->BigLevel, 1);
    EXPECT_FALSE(read.GongFa.XunDaoTask);
    EXPECT_EQ(Required(read.DaoXin.LearnTask).Id, 4);
    EXPECT_EQ(read.Soul.FeatureType, FeatureType::Soul);
}

TEST_F(PlayerRecordTest, TheRecordHoldsTheStoredFieldsAndNoOthers)
{
    // The list is exact in names and order, so adding, renaming or moving a stored field has to be
    // matched here.
    EXPECT_EQ(KeysOf(player),
              "IsModifiedByAdmin Name Gender Status ExpStartTime Level Exp OfflineTimestamp CreatedTimestamp Age "
              "LogEvents DaoXin XianYuan Materials DanYao Equipment ZiZhi Body Soul GongFa BenMing ZhenFa FuZhou "
              "KuiLei ChongWu LiLian ZongMen DaoTu DaoLv ZhuanSheng IsTestGroup TianDaoGifts RewardedGiftIds AdDelay "
              "PoJie DaoZhong ChengHaos ChengHao FullLevelLogs DunWuDian MiJingTask MaxXianYuanTimes "
              "MinXianYuanTimes DaoHang ShiDao WorldBoss LunHui ZhongZu DaoGuo ShengWang JinDi YuanLi "
              "DingZhiChengHao TianFu XiangXing ZhuangBei RongHeDaoGuoTimes GoodDaoGuoCount DaoYin AutoUpgradeCount "
              "AutoUpgradeTimestamp Version TotalAdCount Password2 SetPassword2Count ConsumableVip Deleted GongDe "
              "GongDeChangeNameCount GongDeChangeZhongZuCount MingGe");
    EXPECT_EQ(ToJson(*player.DaoGuo.Items[0]),
              R"({"Id":1,"Quality":6,"Type":21,"Level":4,"AttributeTypes":[1,3],"IsActive":true})");
    // The buff entry stores its kind and progress but not its value, which Restore derives.
    EXPECT_EQ(ToJson(*player.MingGe.Items[0]->Items[0]),
              R"({"Id":1,"LocationId":7,"Quality":3,"Type":1,"BuffItems":[{"Id":1,"BuffType":6,"Progress":0}],)"
              R"("IsActive":false,"ChongZhuTimestamp":0,"ChongZhuTimes":0,"SpentDunWuDian":0})");

    // An age of 5,000,000,000 does not fit 32 bits and has to survive the round trip. The odd
    // spelling of the enemy keys is part of the stored format.
    const std::string log = R"({"Age":5000000000,"Times":2,"Level":3,"EnemeyLevel":4,"EnemeyName":"敌",)"
                            R"("Rewards":6,"RewardsType":4,"IsWinner":true})";
    EXPECT_EQ(ToJson(FromJson<ShiDaoLog>(log)), log);
}

TEST_F(PlayerRecordTest, AnErrorNamesTheFieldAndNeverQuotesTheRecord)
{
    // The first record has text where a number belongs, and the second is one above the int
    // maximum. Both messages have to name the inner field without repeating any text of the
    // record.
    for (const char* record : {R"({"Password2": "secret", "DaoXin": {"RemainAdCount": "secret"}})",
                               R"({"Password2": "secret", "DaoXin": {"RemainAdCount": 2147483648}})"})
        EXPECT_THAT([&] { FromJson<Player>(record); },
                    testing::ThrowsMessage<Error>(
                        AllOf(testing::HasSubstr("RemainAdCount"), Not(testing::HasSubstr("secret")))));
    // The string is left open, so parsing itself fails and the message is not required to name a
    // field.
    EXPECT_THAT([] { FromJson<Player>(R"({"Password2": "secret)"); },
                testing::ThrowsMessage<Error>(Not(testing::HasSubstr("secret"))));
}

TEST_F(PlayerRecordTest, ARecordThatNamesAMissingRowFailsToRestore)
{
    for (const char* record : {
             R"({"Level": 1001})",
             R"({"Exp": {"Level": 0}})",
             R"({"LunHui": {"LunHuis": [3]}})",
             R"({"Body": {"MadeItems": [{"Key": 4, "Value": 1}]}})",
             R"({"GongFa": {"DaoFaItems": [{"Id": 21}]}})",
             R"({"DaoXin": {"DaoXinItems": [{"Id": 1, "MadeItems": 10}]}})",
             R"({"XianYuan": {"Items": [{"Id": 1, "MadeItems": -1}]}})",
             R"({"DaoGuo": {"Items": [{"Quality": 1, "Type": 0}]}})",
             R"({"DaoGuo": {"Items": [{"Quality": 10, "Type": 1}]}})",
             R"({"MingGe": {"Items": [{"Items": [{"LocationId": 7, "Quality": 1, "Type": 10}]}]}})",
             R"({"XiangXing": {"Items": [{"Id": 6}]}})",
             R"({"JinDi": {"Items": [{"Id": 1, "ZhongZuId": 4}]}})",
         })
    {
        // Reading stands outside EXPECT_THROW because these records are well formed. The failure
        // has to come from Restore, which looks up the rows.
        auto read = FromJson<Player>(record);
        EXPECT_THROW(read.Restore(), Error) << record;
    }
}

TEST_F(PlayerRecordTest, ExtremeCountsStopAtTheEndsOfTheirRange)
{
    for (const bool highest : {false, true})
    {
        // The same player goes through both rounds, first with the lowest and then with the
        // highest values.
        SetCounts(player, highest);
        // SetCounts has also overwritten both levels, and they need a row before Restore can run.
        player.Level = player.Exp.Level = 750;
        player.Restore();
        player.RestoreAttributes();
        // One more step past the end has to leave a count where it is: the maximum plus 1 stays
        // the maximum, and the minimum minus 1 stays the minimum.
        player.ApplyRewards(highest ? "Exp:1|DunWuDian:1|DaoHang:1" : "Exp:-1|DunWuDian:-1|DaoHang:-1");

        const int end = highest ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
        EXPECT_THAT((std::array{player.DunWuDian, player.DaoGuo.DaoNianCount, player.Equipment.NeedDunWuDian,
                                player.GongFa.DaoFaItems[0]->NeedDaoYin, player.GongFa.UsedShengYanCount,
                                player.ZhuangBei.Items[0]->NeedDunWuEnhance}),
                    testing::Each(end));
        // This value ends at the int maximum in both rounds, unlike the counts above.
        EXPECT_EQ(player.GongFa.GetDaoShuNextBuff(GongFa::KongJian), std::numeric_limits<int>::max());
        // The count is 64 bits wide and is not cut to int. The wide 8 makes the expected product
        // 64-bit as well, since 8 times the int maximum would overflow an int.
        EXPECT_EQ(player.Equipment.GetQiLingCount(4), std::int64_t{8} * end);
    }
}

}
}
