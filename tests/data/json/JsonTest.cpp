/*
 * Maps JSON to records and back through the field lists that Part and Whole declare, with one list
 * serving both directions. Reading starts from a default-made record and overwrites what the text
 * names, so defaults survive absent keys. Writing follows the order of the list, which lets a
 * round trip be compared as text. Faults carry the path to the value but none of the content.
 */
#include "data/core/KeyValue.h"
#include "data/core/OrderedMap.h"
#include "data/json/JsonMapping.h"

#include <gmock/gmock.h>

namespace Vantrel::Data
{
namespace
{

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Pair;

struct Part
{
    int Id = 0;
    int Count = 3;

    // Both parameters are generic, so the same list can take a const record for writing and a
    // mutable one for reading.
    static void Fields(auto& self, auto&& field)
    {
        field("Id", self.Id);
        field("Count", self.Count);
    }
};

struct Whole : Part
{
    bool Flag = false;
    std::int64_t Time = 0;
    float Ratio = 0;
    double Age = 0;
    std::string Name = "修真";
    KVBuffTypeNumber Buff;
    // Differs from Part's own default of 0, which tells a kept Main from a replaced one.
    Part Main{.Id = 1};
    std::optional<Part> Task = Part{};
    std::vector<std::shared_ptr<Part>> Items;
    std::vector<std::vector<int>> Pairs{{7, 7}};
    OrderedMap<std::string, int> Spirits;
    int Total = 0;

    static void Fields(auto& self, auto&& field)
    {
        // Called first, so that the inherited fields lead the output.
        Part::Fields(self, field);
        field("Flag", self.Flag);
        field("Time", self.Time);
        field("Ratio", self.Ratio);
        field("Age", self.Age);
        field("Name", self.Name);
        field("Buff", self.Buff);
        field("Main", self.Main);
        field("Task", self.Task);
        field("Items", self.Items);
        field("Pairs", self.Pairs);
        field("Spirits", self.Spirits);
    }

    // Fields listed here are read but not written.
    static void DerivedFields(auto& self, auto&& field) { field("Total", self.Total); }
};

// Spelled exactly as ToJson writes it, without spaces and with 9 before 4 in Spirits, because a
// test compares it with the output. Time is 2^53 + 1, and unit 30 is outside the normal form of a
// Number.
const std::string EveryKind =
    R"({"Id":-4,"Count":2147483647,"Flag":true,"Time":9007199254740993,"Ratio":0.5,"Age":0.1,"Name":"青\"云\r\n",)"
    R"("Buff":{"Key":4,"Value":{"Power":2,"UnitId":30,"BaseValue":12345.5}},"Main":{"Id":5,"Count":6},"Task":null,)"
    R"("Items":[{"Id":1,"Count":2},{"Id":3,"Count":4}],"Pairs":[[1,2],[3,4]],"Spirits":{"9":1,"4":2}})";

std::string GetFault(std::string_view text)
{
    try
    {
        FromJson<Whole>(text);
    }
    catch (const Error& error)
    {
        return error.what();
    }
    // Text that is wrongly accepted then fails the comparison with the expected fault.
    return "accepted";
}

TEST(JsonTest, ReadsEveryKindOfField)
{
    const auto whole = FromJson<Whole>(EveryKind);
    EXPECT_EQ(whole.Id, -4);
    EXPECT_TRUE(whole.Flag);
    EXPECT_EQ(whole.Time, 9'007'199'254'740'993) << "a double cannot hold this";
    EXPECT_EQ(whole.Ratio, 0.5F);
    EXPECT_EQ(whole.Age, 0.1);
    EXPECT_EQ(whole.Name, "青\"云\r\n");
    EXPECT_EQ(whole.Buff.Key, BuffType::Time);
    EXPECT_TRUE(whole.Buff.Value.Equal(Number::FromFields(12345.5, 30, 2))) << "taken as sent";
    EXPECT_EQ(GetById(whole.Items, 3)->Count, 4);
    EXPECT_THAT(whole.Pairs, ElementsAre(ElementsAre(1, 2), ElementsAre(3, 4)));
    EXPECT_THAT(whole.Spirits, ElementsAre(Pair("9", 1), Pair("4", 2)));
}

TEST(JsonTest, WritesTheStoredFieldsInOrderAndNoDerivedOnes)
{
    EXPECT_EQ(FromJson<Whole>(R"({"Total":8})").Total, 8);
    auto whole = FromJson<Whole>(EveryKind);
    whole.Total = 8;
    EXPECT_EQ(ToJson(whole), EveryKind);

    // JSON has no notation for infinity.
    whole.Age = std::numeric_limits<double>::infinity();
    EXPECT_THROW(ToJson(whole), Error);
}

TEST(JsonTest, AnAbsentKeyKeepsItsDefaultAndAnObjectReplacesItsPartWhole)
{
    // An unknown key is skipped with all it holds, even known names inside it, and id does not
    // match Id.
    const auto untouched = FromJson<Whole>(R"({"Unknown":{"Main":{"Id":"x"},"List":[[null],{"Id":9}]},"id":9})");
    EXPECT_EQ(ToJson(untouched), ToJson(Whole()));
    EXPECT_EQ(untouched.Buff.Key, BuffType::Exp);

    const auto replaced = FromJson<Whole>(R"({"Main":{"Count":8},"Task":{"Id":2},"Pairs":[[1],[2,3,4]]})");
    // An object starts from Part's defaults, so the 1 that Whole gives Main is lost.
    EXPECT_EQ(replaced.Main.Id, 0);
    EXPECT_EQ(Required(replaced.Task).Count, 3);
    EXPECT_THAT(replaced.Pairs, ElementsAre(ElementsAre(1), ElementsAre(2, 3, 4)));
}

TEST(JsonTest, NullEmptiesTasksTextsAndListsAndKeepsPartsAtTheirDefaults)
{
    const auto whole =
        FromJson<Whole>(R"({"Name":null,"Task":null,"Pairs":null,"Spirits":null,"Main":null,"Items":[null,{"Id":2}]})");
    EXPECT_EQ(whole.Name, "");
    EXPECT_FALSE(whole.Task);
    EXPECT_TRUE(whole.Pairs.empty());
    // A part has no empty state, so null leaves it as Whole made it.
    EXPECT_EQ(whole.Main.Id, 1);
    // The null item is dropped and does not become an empty pointer in the list.
    EXPECT_THAT(whole.Items, ElementsAre(Pointee(testing::Field(&Part::Id, 2))));
}

TEST(JsonTest, AcceptsWhatOtherWritersProduce)
{
    // Integer fields take 5.0 and 1E+3 because their values are whole. 2^64 - 1 has no exact
    // double and rounds to 2^64.
    const auto whole =
        FromJson<Whole>("\xEF\xBB\xBF {\"Id\" : 5.0,\r\n\t\"Time\":1E+3, \"Age\":18446744073709551615,\"Ratio\":5,"
                        "\"Name\":\"\\u4FEE\\/\\ud83d\\ude00\"}\r\n");
    EXPECT_EQ(whole.Id, 5);
    EXPECT_EQ(whole.Time, 1000);
    EXPECT_EQ(whole.Age, 0x1p64);
    EXPECT_EQ(whole.Ratio, 5);
    EXPECT_EQ(whole.Name, "修/😀");
}

TEST(JsonTest, AnErrorNamesThePathAndNeverQuotesTheText)
{
    // The word secret marks content that must not show up in a message, which is why a map entry
    // is named by its index and not by its key. 1e39 is a valid double beyond the range of float,
    // while 1e999 already fails in the parser.
    const std::pair<std::string, const char*> cases[] = {
        {R"({"Items":[{},{"Count":"secret"}]})", "$.Items[1].Count is of the wrong kind"},
        {R"({"Spirits":{"secret":[]}})", "$.Spirits[0] is of the wrong kind"},
        {R"({"Id":1.5})", "$.Id is of the wrong kind"},
        {R"({"Id":null})", "$.Id is of the wrong kind"},
        {R"({"Flag":1})", "$.Flag is of the wrong kind"},
        {R"({"Name":7})", "$.Name is of the wrong kind"},
        {R"({"Task":[]})", "$.Task is of the wrong kind"},
        {R"({"Items":{}})", "$.Items is of the wrong kind"},
        {R"(["secret"])", "$ is of the wrong kind"},
        {"null", "$ is null"},
        {R"({"Id":2147483648})", "$.Id is out of range"},
        {R"({"Buff":{"Key":-2147483649}})", "$.Buff.Key is out of range"},
        {R"({"Time":9223372036854775808})", "$.Time is out of range"},
        {R"({"Time":-9223372036854775809})", "$.Time is out of range"},
        {R"({"Ratio":1e39})", "$.Ratio is out of range"},
        {R"({"Age":1e999})", "Malformed JSON at byte 12"},
        {R"({"Main":{"Id":1,"secret":"secret)", "near $.Main"},
        {"{\"Name\":\"secret\xFF\"}", "Malformed JSON"},
        {"{} secret", "Malformed JSON"},
        {"", "Malformed JSON"},
        {R"({"secret":)" + std::string(1'000'000, '['), "is nested too deeply"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT(GetFault(text), AllOf(HasSubstr(fault), Not(HasSubstr("secret")))) << text.substr(0, 60);
}

}
}
