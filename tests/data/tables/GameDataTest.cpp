/*
 * Loads encrypted JSON into the shared game tables and checks the colours added to them, what a
 * failed load leaves behind, and that the sample data's keys survive reading and writing.
 * Colors::Load comes after GameData::Load because it extends the list found there. The tables are
 * one global object, so the fixture empties them after each test.
 */
#include "data/tables/GameData.h"

#include "data/helper/Helper.h"
#include "data/json/Json.h"
#include "data/tables/Colors.h"
#include "tests/support/SampleGameData.h"

#include <gmock/gmock.h>

#include <set>

namespace Vantrel::Data
{
namespace
{

class GameDataTest : public testing::Test
{
protected:
    ~GameDataTest() override { GameData::Instance = {}; }
};

TEST_F(GameDataTest, TenColoursFollowTheDatasOwnAndIdsStopAtTheEnds)
{
    GameData::Load(Helper::EncryptString(R"({"Colors":["#111111","#222222"]})"));
    Colors::Load();

    EXPECT_THAT(GameData::Instance.Colors,
                testing::ElementsAre("#111111", "#222222", "#FAFAFA", "#66FF66", "#00CCFF", "#CC66FF", "#FF7F00",
                                     "#FF0000", "#FFD400", "#FFD400", "#FFD400", "#FFD400"));
    EXPECT_EQ(Colors::White, "#111111");
    EXPECT_EQ(Colors::Gold, "#FF7F00");
    // Ids count from 1 and stop at both ends: two colours of the data and ten added make 12, so 0
    // gives the first and 99 the twelfth.
    const std::pair<int, const char*> cases[] = {
        {INT32_MIN, "#111111"}, {0, "#111111"}, {1, "#111111"}, {2, "#222222"}, {12, "#FFD400"}, {99, "#FFD400"},
    };
    for (const auto& [id, color] : cases)
        EXPECT_EQ(Helper::GetColorById(id), color) << id;
}

TEST_F(GameDataTest, AFailedLoadLeavesTheTablesAsTheyWere)
{
    GameData::Load(Helper::EncryptString(R"({"Levels":[{"Name":"凡人"}]})"));
    // The empty Levels come before the faulty row, so a load straight into the tables would
    // already have lost the row checked below.
    EXPECT_THROW(GameData::Load(Helper::EncryptString(R"({"Levels":[],"DaoFas":[{"Type":"1"}]})")), Error);
    EXPECT_EQ(GetAt(GameData::Instance.Levels, 0).Name, "凡人");
}

// Unknown keys are ignored, so a key misspelt on either side would otherwise just read as zero.
TEST_F(GameDataTest, KnowsEveryKeyOfTheSampleData)
{
    const std::string sample = Testing::ReadSampleGameDataJson();
    const std::string written = ToJson(FromJson<GameData>(sample));

    std::set<std::string> keys;
    // The text before each separator ends in a key's name, so what follows its last quote is that
    // key.
    for (const std::string& piece : Split(sample, "\":"))
        if (const auto quote = piece.rfind('"'); quote != std::string::npos)
            keys.insert(piece.substr(quote) + "\":");
    EXPECT_TRUE(keys.contains(R"("SecodaryBuff":)"));
    for (const std::string& key : keys)
        EXPECT_TRUE(written.find(key) != std::string::npos) << key;
}

}
}
