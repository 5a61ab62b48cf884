/*
 * Pins the text helpers on UTF-8 input: formatting, splitting, trimming, parsing, counting
 * characters and printing numbers. Parsing reports bad input as an empty optional, whereas a bad
 * format pattern throws.
 */
#include "data/core/Text.h"

#include "data/core/Enums.h"
#include "data/core/Error.h"

#include <gmock/gmock.h>

namespace Vantrel::Data
{
namespace
{

TEST(TextTest, FormatFillsPlaceholdersAndLeavesArgumentsAlone)
{
    // Doubled braces give single ones, so {{{0}}} puts the argument {2} between literal braces.
    // The inserted {2} is not filled in again.
    EXPECT_EQ(Format("{1}：{{{0}}} {1} {2}", "{2}", -7, 1.5), "-7：{{2}} -7 1.5");
    EXPECT_EQ(Format("无", 1), "无");
    for (const char* pattern : {"{1}", "{", "{0", "}", "{}", "{a}", "{-0}", "{99999999999999999999}"})
        EXPECT_THROW(Format(pattern, 1), Error) << pattern;
}

TEST(TextTest, SplittingKeepsEmptyPieces)
{
    EXPECT_THAT(Split(";a;;b", ";"), testing::ElementsAre("", "a", "", "b"));
    EXPECT_THAT(Split("", ";"), testing::ElementsAre(""));
    EXPECT_EQ(Replace("·甲·乙", "·", "··"), "··甲··乙");
}

TEST(TextTest, TrimKnowsUnicodeWhiteSpace)
{
    EXPECT_EQ(Trim("\u3000\t道 友\u00A0\r\n"), "道 友");
    EXPECT_TRUE(IsBlank("\u3000 \u2003"));
    // A lone A0 byte is no character in UTF-8, where U+00A0 is C2 A0, so it does not count as
    // white space.
    EXPECT_FALSE(IsBlank("\xA0"));
}

TEST(TextTest, ParsesWholeIntegersOnly)
{
    EXPECT_EQ(ParseInt(" +12 "), 12);
    EXPECT_EQ(ParseInt("-2147483648"), INT32_MIN);
    EXPECT_EQ(ParseInt64("2147483648"), 2147483648);
    for (const char* text : {"", "+", "+-1", "1.0", "1x", "2147483648"})
        EXPECT_EQ(ParseInt(text), std::nullopt) << text;
}

TEST(TextTest, CountsCharactersAlsoInBrokenText)
{
    EXPECT_EQ(Length("a修😀"), 3);
    EXPECT_EQ(Utf16Length("a修😀"), 4);
    // Each byte that cannot be decoded counts as one character: FF, then 修, then E4 and BF of a
    // cut sequence make 4.
    EXPECT_EQ(Length("\xFF修\xE4\xBF"), 4);
    EXPECT_EQ(Substring("一二三四", 1, 2), "二三");
    EXPECT_EQ(Substring("一二", 5), "");
    EXPECT_EQ(WithoutLastCharacter("凡人界"), "凡人");
    EXPECT_EQ(WithoutLastCharacter(""), "");
}

TEST(TextTest, DecimalsAreShortAndPlain)
{
    EXPECT_EQ(ToDecimal(1e21), "1000000000000000000000");
    EXPECT_EQ(ToDecimal(0.00001), "0.00001");
    // Widened to a double, this float is slightly more than 0.1, so the digits have to be chosen
    // at float precision.
    EXPECT_EQ(ToDecimal(0.1F), "0.1");
    EXPECT_EQ(RoundToEven(2.5), 2);
    EXPECT_EQ(RoundToEven(0.375, 2), 0.38);
}

TEST(TextTest, EnumerationsGoByNameOrNumber)
{
    EXPECT_EQ(ToString(FeatureType::MingGe), "MingGe");
    EXPECT_EQ(ToString(FeatureType{17}), "17");
    EXPECT_EQ(ToString(ResourceType{-1}), "-1");
    EXPECT_EQ(ParseResourceType("GongDe"), ResourceType::GongDe);
    EXPECT_EQ(ParseResourceType("6"), ResourceType::DunWuDian);
    EXPECT_EQ(ParseResourceType("exp"), std::nullopt);
}

}
}
