/*
 * Checks a packed form that is gzip in Base64 with one extra character at index 16, which packing
 * inserts and unpacking takes out before decoding. A fixed text and round trips cover both
 * directions, and damaged texts must fail with a message from the stage that noticed the damage.
 */
#include "data/helper/Packing.h"

#include "data/core/Error.h"
#include "data/helper/ZipHelper.h"

#include <gmock/gmock.h>

namespace Vantrel::Data
{
namespace
{

// Packed by another gzip and Base64.
const std::string Text = R"({"Name":"修真"})";
const std::string Packed = "H4sIAAAAAAACA6tWV8kvMTVWyUnqyf93zOfOVagGUwoaqEQAAAA==";

TEST(PackingTest, UnpacksAnotherPackersTextWhateverSurroundsIt)
{
    for (const std::string& text : {Packed, Packed + "\r\n", " " + Packed + " ", "\xEF\xBB\xBF" + Packed,
                                    Packed.substr(0, 30) + "\r\n" + Packed.substr(30)})
        EXPECT_EQ(Helper::DecryptString(text), Text) << text;
}

TEST(PackingTest, PacksWithTheFillerAtItsPlace)
{
    std::string large;
    for (int number = 0; number < 100'000; ++number)
        large += std::to_string(number * 7919);

    for (const std::string& text : {std::string(), Text, large})
    {
        const std::string packed = Helper::EncryptString(text);
        EXPECT_THAT(packed, testing::StartsWith("H4sI"));
        EXPECT_EQ(packed.at(16), 'V');
        // Base64 comes in groups of four, and the filler is the one left over.
        EXPECT_EQ(packed.size() % 4, 1U);
        EXPECT_TRUE(Helper::DecryptString(packed) == text);
    }
}

TEST(PackingTest, RefusesDamagedText)
{
    // Positions count without the filler, so the bad character at index 20 is reported at 19.
    // Erasing index 16 makes the next character pass for the filler and leaves 51, which is no
    // multiple of four. Texts of 41 characters leave 40, valid Base64, so their fault shows only
    // in the gzip data.
    const std::pair<std::string, const char*> cases[] = {
        {"", "too short"},
        {Packed.substr(0, 16), "too short"},
        {std::string(Packed).erase(16, 1), "Bad Base64"},
        {std::string(Packed).replace(20, 1, "!"), "Bad Base64 at character 19"},
        {Packed + "secret", "Bad Base64"},
        {std::string(41, 'A'), "Bad gzip"},
        {Packed.substr(0, 41), "ends early"},
        {std::string(Packed).replace(43, 1, "A"), "incorrect data check"},
    };
    for (const auto& [text, fault] : cases)
        EXPECT_THAT([text = text] { Helper::DecryptString(text); },
                    testing::ThrowsMessage<Error>(testing::HasSubstr(fault)))
            << text;
}

TEST(PackingTest, UnzipsAllMembersUpToTheSizeLimit)
{
    const std::string mebibyte = ZipHelper::Compress(std::string(1 << 20, ' '));
    std::string members;
    for (int count = 0; count < 64; ++count)
        members += mebibyte;
    // 64 members of 1 MiB reach the limit exactly, and one more byte exceeds it.
    EXPECT_EQ(ZipHelper::Decompress(members).size(), 64U << 20);
    EXPECT_THROW(ZipHelper::Decompress(members + ZipHelper::Compress(" ")), Error);
}

}
}
