/*
 * Compares messages with their bytes on the wire. A body opens with two bytes for the message
 * type, low byte first, followed by fields that begin with a tag byte. Integers use seven bits per
 * byte with the low group first, so 300 is AC 02, and texts carry their length in bytes. Wire
 * turns a readable notation into bytes, BothWays checks reading and writing against it, and Decode
 * serves bodies that are only read.
 */
#include "data/core/Error.h"
#include "data/messages/Requests.h"
#include "data/messages/Responses.h"

#include <gmock/gmock.h>

#include <sstream>

namespace Vantrel::Data
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Pair;

// -1 is sent as a full 64-bit value, which takes ten bytes. The spaces let it be joined to other
// notation.
constexpr char MinusOne[] = " FF FF FF FF FF FF FF FF FF 01 ";

/// Bytes written in hexadecimal, and texts after an apostrophe: "01 02 'ab".
std::vector<std::uint8_t> Wire(const std::string& notation)
{
    std::vector<std::uint8_t> bytes;
    std::istringstream words(notation);
    for (std::string word; words >> word;)
    {
        // A text ends at the next white space, so it cannot contain any.
        if (word.starts_with('\''))
            bytes.insert(bytes.end(), word.begin() + 1, word.end());
        else
            bytes.push_back(static_cast<std::uint8_t>(std::stoi(word, nullptr, 16)));
    }
    return bytes;
}

template <typename Record>
Record Decode(const std::string& notation, Record record = {})
{
    record.FromBytes(Wire(notation));
    return record;
}

/// Decodes a body, and expects the record to write the same bytes.
template <typename Record>
Record BothWays(const std::string& notation, Record record = {})
{
    record.FromBytes(Wire(notation));
    EXPECT_EQ(record.ToBytes(), Wire(notation));
    return record;
}

template <typename Record>
void ExpectFailure(const std::string& notation, const std::string& message)
{
    EXPECT_THAT([&] { Decode<Record>(notation); }, testing::ThrowsMessage<Error>(HasSubstr(message)));
}

TEST(CodecTest, WritesAccountRequests)
{
    // An empty text is still written, as its tag and a length of 0.
    EXPECT_EQ(AuthenticateRequestModel("u", "", "Android").ToBytes(), Wire("01 00  01 01 'u  02 00  03 07 'Android"));
    EXPECT_EQ(RegisterRequestModel("u", "p", "修", 1).ToBytes(), Wire("03 00 01 01 'u 02 01 'p 03 03 E4 BF AE 04 01"));
    EXPECT_EQ(ResetPasswordRequestModel("o", "n").ToBytes(), Wire("30 00  01 01 'o  02 01 'n"));
    EXPECT_EQ(SetPassword2RequestModel("p").ToBytes(), Wire("67 00  01 01 'p"));
    EXPECT_EQ(ResetPasswordByPwd2RequestModel("u", "p").ToBytes(), Wire("68 00  01 01 'u  02 01 'p"));
}

TEST(CodecTest, CommonRecordsCarryOnlyWhatIsSet)
{
    using namespace std::string_literals;
    EXPECT_EQ(CommonRequestModel(RequestType::Heartbeat).ToBytes(), Wire("05 00"));
    EXPECT_EQ(CommonRequestModel(RequestType::UpgradePractice, 3, 300).ToBytes(), Wire("09 00  01 03  02 AC 02"));
    // An Id of 0 counts as set and is sent, unlike the {} after it, which leaves out tag 02.
    CommonRequestModel request(RequestType::ShengJieMingGe, 0, {}, -1);
    request.Name = "n";
    EXPECT_EQ(request.ToBytes(), Wire("76 00  01 00  03"s + MinusOne + "04 01 'n"));

    // Tag 01 is absent, so Id stays empty. 80 80 80 80 10 is 16 * 2^28 = 4294967296.
    const auto answer = BothWays("08 00  02"s + MinusOne + "03 07  04 80 80 80 80 10  05 01 'n  06 01 'm",
                                 CommonResponseModel(ResponseType::Message));
    EXPECT_EQ(std::tuple(answer.Id, answer.Count, answer.ValueInt32, answer.ValueInt64, answer.Name, answer.Message),
              std::tuple(std::nullopt, -1, 7, 4294967296, "n", "m"));
    EXPECT_EQ(BothWays("08 00  04"s + MinusOne, CommonResponseModel(ResponseType::Message)).ValueInt64, -1);
}

TEST(CodecTest, NumbersTravelScaledAndUnnormalised)
{
    // The bases are 5^11 and -5^11 hundred-billionths.
    const auto exp = BothWays<ExpResponseModel>("04 00  01 01  01 DD 9D A4 17 02 0D 03 02"
                                                "  02 02  01 A3 E2 DB E8 FF FF FF FF FF 01 02 00 03 00  03 01 'r");
    // 5^11 / 10^11 is 1/2048, which a double holds exactly, so the bases can be compared without a
    // tolerance. Unit 13 would carry into the power if reading normalised the number.
    EXPECT_TRUE(exp.Current.Equal(Number::FromFields(1.0 / 2048, 13, 2)));
    EXPECT_EQ(exp.Delta.BaseValue, -1.0 / 2048);

    const auto offline = BothWays<OfflineRewardResponseModel>("03 00  02 09  01 01  01 06 02 01 01 64 02 01 03 00");
    EXPECT_EQ(offline.Time, 9);
    EXPECT_EQ(offline.Records.at(0).ResourceType, ResourceType::DunWuDian);
    EXPECT_TRUE(offline.Records.at(0).Number.Equal(Number::FromFields(1e-9, 1, 0)));

    LogEventsResponseModel log;
    log.LogEvents = {{.Age = 12.9, .Level = 3}};
    // The age loses its fraction: 12.9 goes out as 0C, which is 12.
    EXPECT_EQ(log.ToBytes(), Wire("0B 00  01 01  01 0C 02 03"));
}

TEST(CodecTest, CarriesABattle)
{
    // Tags do not rise steadily: the writer puts 07 after 02 and 08 last, and the bytes must
    // match. Members share one text joined by semicolons, in which an empty piece stays a member.
    // Damage is a raw little-endian double, so six zero bytes with F8 3F mean 1.5.
    const auto battle =
        BothWays<BattleResponseModel>("33 00  01 09  02 01 'r  07 04 'a;;b  03 01  05 01 'w  06 05  04 01"
                                      "  01 01 02 02 03 00 00 00 00 00 00 F8 3F 04 03 05 01 06 0E 07 07 08 08"
                                      "  09 01  01 0F 02 02 03 03 04 00 00 00 00 00 00 00 C0  08 04");
    EXPECT_EQ(std::tuple(battle.BattleType, battle.Rival, battle.IsScuessful, battle.Rewards, battle.JiFen,
                         battle.JinDiItemId),
              std::tuple(BattleResultType::WorldBoss, "r", true, "w", 5, 4));
    EXPECT_THAT(battle.Members, ElementsAre("a", "", "b"));
    EXPECT_THAT(battle.Records, ElementsAre(testing::FieldsAre(1, 2, 1.5, DamageType::Crit, 1, 14, 7, 8,
                                                               ElementsAre(testing::FieldsAre(15, 2, 3, -2.0)))));

    // A result of 2 is not a success, an absent item is -1, and an empty member text gives one
    // empty name, not an empty list.
    const auto bare = Decode<BattleResponseModel>("33 00  03 02  07 00");
    EXPECT_FALSE(bare.IsScuessful);
    EXPECT_EQ(bare.JinDiItemId, -1);
    EXPECT_THAT(bare.Members, ElementsAre(""));
}

TEST(CodecTest, CarriesListsOfRecords)
{
    // Integers up to tag 0E are 20 hex plus their tag, so fields swapped by mistake would show.
    const auto ranking =
        BothWays<RankingResponseModel>("1C 00  02 32  01 01  01 21 02 01 'n 03 23 04 24 05 25 06 26 07 27 "
                                       "08 28 09 29 0A 2A 0B 03 '[1] 0C 2C 0D 2D 0E 2E 0F 01");
    const RankingRecord& row = ranking.RankingRecords.at(0);
    EXPECT_EQ(std::tuple(row.Id, row.Name, row.Level, row.Age, row.ChengHaoCount, row.ChengHaoId, row.DaoXin,
                         row.XianYuan, row.DaoHang, row.ShiDaoJiFen, row.LunHui, row.ZhongZuId, row.JinDiLevel,
                         row.ChuDao, row.IsZuZhang),
              std::tuple(33, "n", 35, 36, 37, 38, 39, 40, 41, 42, "[1]", 44, 45, 46, 1));

    const auto gifts = BothWays<TianDaoGiftsResponseModel>("24 00  01 01  01 01 'i 02 0D 03 01 'm 04 05 05 01 't");
    // The struct lists its fields in another order than the wire, and its last one is not sent.
    EXPECT_THAT(gifts.TianDaoGiftRecords.at(0).TianDaoGift,
                testing::FieldsAre("i", "t", ResourceType::GongDe, 5, "m", 0));

    const auto log = BothWays<WorldBossLogResponseModel>("6B 00  01 01  01 09 02 01 'p 03 01 'b 04 02");
    EXPECT_THAT(log.Records, ElementsAre(testing::FieldsAre(9, "p", "b", 2)));
}

TEST(CodecTest, CarriesMapsInTheirOrder)
{
    // Each key and each value follows a 00 byte. 5 comes before 2 and must stay there when written
    // back, so the map may not sort its keys.
    const auto realms = BothWays<LocationPopulationResponseModel>("2C 00  01 02  00 05 00 AC 02  00 02 00 01");
    EXPECT_THAT(std::vector(realms.Populations.begin(), realms.Populations.end()),
                ElementsAre(Pair(5, 300), Pair(2, 1)));

    const auto races = BothWays<LocationZhongZuResponseModel>("34 00  02 09  03 01 00 04 00 07");
    EXPECT_EQ(races.RequestTiaoZhanTimestamp, 9);
    EXPECT_EQ(races.Populations.Get(4), 7);
}

TEST(CodecTest, CarriesTaggedAndJoinedLists)
{
    const auto trials = BothWays<ShiDaoStatusResponseModel>("36 00  01 01  03 03  02 00  04 02 01 01 'a 01 00");
    EXPECT_EQ(trials.TiaoZhanCount, 3);
    EXPECT_THAT(trials.Logs, ElementsAre("a", ""));

    const auto boss = BothWays<WorldBossStatusResponseModel>("67 00  01 01 02 02 03 03  04 01  01 05 01 06 01 07");
    EXPECT_EQ(std::tuple(boss.AttackCount, boss.JieYuan, boss.ChuDao), std::tuple(1, 2, 3));
    // Values in these items go by position: the writer tags all three with 01, and the reader
    // takes them under other tags too.
    EXPECT_THAT(Decode<WorldBossStatusResponseModel>("67 00  04 01  03 05 09 06 00 07").JiYuanItems,
                ElementsAre(testing::FieldsAre(5, 6, 7)));

    const auto fruits = BothWays<DaoGuoResponseModel>("37 00  01 05 '{};{}  02 00");
    EXPECT_THAT(fruits.DaoGuos, ElementsAre("{}", "{}"));
    // Here an empty text means no elements, unlike the members of a battle.
    EXPECT_THAT(fruits.DaoNians, IsEmpty());

    EXPECT_THAT(BothWays<MingGeItemResponseModel>("75 00  01 00  03 07  02 05 '1:2:3").MingHuns, ElementsAre("1:2:3"));
    EXPECT_EQ(BothWays<MingGeItemChongZhuResponse>("7A 00  01 02 '{}").MingGeItemJson, "{}");
}

TEST(CodecTest, ReadsWhatTheProtocolTolerates)
{
    const auto upgrade = Decode<PlayerUpgradeResponseModel>("06 00  02 01  63  01 04  02 85 80 80 80 10");
    EXPECT_EQ(upgrade.Result, CharactorUpgradeResult::HasNotPoJie) << "an unknown tag has no value";
    EXPECT_EQ(upgrade.Level, 5) << "the low half of the last value";

    // Tags within a record may come in any order, and a second list is added to the first instead
    // of replacing it.
    EXPECT_THAT(Decode<LogEventsResponseModel>("0B 00  01 01 02 03 01 0C  01 01 63 02 04").LogEvents,
                ElementsAre(testing::FieldsAre(12, 3), testing::FieldsAre(0, 4)));
    // A text that claims nine bytes where two are left is cut short, while an integer or a double
    // that ends early throws.
    EXPECT_EQ(Decode<ExpResponseModel>("04 00  03 09 'ab").Reason, "ab");
}

TEST(CodecTest, ErrorsNameTheTypeAndTheField)
{
    using namespace std::string_literals;
    ExpectFailure<ExpResponseModel>("04", "Unexpected end of data in Exp");
    // The final 80 announces another byte, but the body ends there.
    ExpectFailure<ExpResponseModel>("04 00  02 02 01 00 02 80",
                                    "Unexpected end of data in Exp.Delta.UnitId (byte 8 of 8)");
    ExpectFailure<ExpResponseModel>("04 00  03"s + MinusOne, "Invalid length in Exp.Reason");
    // A 64-bit value needs at most ten bytes, so an eleventh is refused.
    ExpectFailure<PlayerUpgradeResponseModel>("06 00  02 80 80 80 80 80 80 80 80 80 80 00",
                                              "Invalid data in UpgradePlayer.Level");
    // The count is 2147483647 with two bytes left, and it is refused as a count instead of running
    // into the end of the data.
    ExpectFailure<RankingResponseModel>("1C 00  01 FF FF FF FF 07 01 01", "Invalid count in Ranking.Length");
    ExpectFailure<ShiDaoStatusResponseModel>("36 00  04"s + MinusOne, "Invalid count in ShiDaoStatus.LogLength");
    ExpectFailure<BattleResponseModel>("33 00  04 01  01 01 02 02 03 00 00 00 00",
                                       "end of data in Battle.Records.Damage");
    ExpectFailure<LocationPopulationResponseModel>("2C 00  01 02 00 05 00 01 00 05 00 02",
                                                   "Duplicate key in LocationPopulations.Count");
}

}
}
