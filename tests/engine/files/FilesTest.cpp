/*
 * Checks that a replacement which fails or is killed leaves the old file whole, and which names
 * count as plain. The failures happen in the child processes of death tests, so the file size
 * limit and the signal handlers do not reach the test itself.
 */
#include "engine/files/Files.h"

#include "engine/core/Error.h"
#include "tests/support/TemporaryFolder.h"

#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>

namespace Vantrel::Engine
{

namespace
{

/// Replaces a file while no file may grow beyond ten bytes.
void ReplaceOnAFullDisk(const Files::Path& path)
{
    const rlimit limit{10, 10};
    setrlimit(RLIMIT_FSIZE, &limit);
    try
    {
        Files::Replace(path, "new bytes, and more than ten");
    }
    catch (const Error&)
    {
        std::_Exit(3);
    }
}

}

TEST(Files, AWriteThatFailsOrIsKilledHalfWayLeavesTheOldBytesAndNoLastingDebris)
{
    const Testing::TemporaryFolder folder;
    const auto countFiles = [&] { return std::distance(std::filesystem::directory_iterator(folder.GetPath()), {}); };
    Files::Replace(folder / "file", "old");

    // With the signal ignored, a write past the limit fails with an error, which becomes exit code
    // 3.
    EXPECT_EXIT((std::signal(SIGXFSZ, SIG_IGN), ReplaceOnAFullDisk(folder / "file")), testing::ExitedWithCode(3), "");
    EXPECT_EQ(countFiles(), 1);
    // SIGKILL leaves no chance to clean up, so the files are counted only after the next
    // replacement.
    EXPECT_EXIT((std::signal(SIGXFSZ, [](int) { std::raise(SIGKILL); }), ReplaceOnAFullDisk(folder / "file")),
                testing::KilledBySignal(SIGKILL), "");
    EXPECT_EQ(Files::Read(folder / "file"), "old");

    Files::Replace(folder / "file", "new");
    EXPECT_EQ(Files::Read(folder / "file"), "new");
    EXPECT_EQ(countFiles(), 1);
}

TEST(Files, APlainNameHasNoFolderPart)
{
    using namespace std::string_literals;
    for (const char* name : {"clientDll", "a.b", "..a", "字体"})
        EXPECT_TRUE(Files::IsPlainName(name)) << name;
    // The s suffix keeps the NUL; as a plain C string the last name would end there and be just
    // "..".
    for (const std::string& name : {""s, "."s, ".."s, "../a"s, "/a"s, "a/"s, "a\\b"s, "..\0a"s})
        EXPECT_FALSE(Files::IsPlainName(name)) << name;
}

}
