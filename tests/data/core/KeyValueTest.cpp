/*
 * Exercises lookup, merging and printing of key-value pairs held in plain vectors, where nothing
 * keeps the keys unique.
 */
#include "data/core/KeyValue.h"

#include <gtest/gtest.h>

namespace Vantrel::Data
{
namespace
{

TEST(KeyValueTest, TheFirstOfEqualKeysWinsAndAMissingKeyGivesTheDefault)
{
    const std::vector<KVIntString> names{{1, "甲"}, {1, "乙"}};
    EXPECT_EQ(Extensions::GetValue(names, 1), "甲");
    EXPECT_EQ(Extensions::GetValue(names, 2), "");
    EXPECT_TRUE(Extensions::ContainsKey(names, 1));
    EXPECT_FALSE(Extensions::ContainsKey(names, 2));
}

TEST(KeyValueTest, AppendValuesAddsToKnownKeysAndAppendsNewOnes)
{
    std::vector<KVIntInt> counts{{1, 3}};
    // Key 1 grows to 3 + 5 = 8. The second {2, 1} must find the entry that the first has just
    // appended, which leaves one entry of 2.
    Extensions::AppendValues(counts, {{1, 5}, {2, 1}, {2, 1}});
    EXPECT_EQ(counts, (std::vector<KVIntInt>{{1, 8}, {2, 2}}));
}

TEST(KeyValueTest, TheTextFormNamesAnEnumerationKey)
{
    EXPECT_EQ(ToString(KVIntInt{1, -2}), "1, -2");
    EXPECT_EQ(ToString(KVBuffTypeNumber{BuffType::WuXing, Number(3)}), "WuXing, 3");
}

}
}
