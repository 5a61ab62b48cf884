/*
 * Checks the analytics log through the file it leaves on disk. Each test points the global data
 * folder at a temporary one and calls Init before it records anything, then reads events.jsonl
 * back. One test covers the exact text and the total size, the other what happens to calls after
 * Stop.
 */
#include "host/analytics/Analysis.h"

#include "engine/files/Files.h"
#include "engine/time/Clock.h"
#include "host/Config.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace Vantrel
{

TEST(Analysis, EachCallIsOneJsonLineAndTheFilesStayBounded)
{
    const Testing::TemporaryFolder folder;
    const Engine::ManualClock clock(Engine::Clock::WallTime(std::chrono::seconds(7)));
    Engine::Files::DataFolder = folder.GetPath();
    Config::StatsAppId = "stats";
    Analysis::Init();

    // The quote and the newline have to come out escaped, or the record would no longer be one
    // line.
    Analysis::Register("甲\"\n", Gender::FEMALE);
    Analysis::CustomEvent("key", 3, "Event");

    EXPECT_EQ(Engine::Files::Read(folder / "analytics/events.jsonl"),
              R"({"time":7000,"app":"stats","channel":"Android",)"
              R"("account":{"id":"甲\"\n","gender":2,"type":"registered","name":"甲\"\n"}})"
              "\n"
              R"({"time":7000,"app":"stats","channel":"Android","event":{"name":"Event","values":{"key":3}}})"
              "\n");

    // At least 400,000 bytes of names.
    for (int count = 0; count < 400; ++count)
        Analysis::Login(std::string(1000, 'a'));
    std::uintmax_t size = 0;
    for (const auto& file : std::filesystem::directory_iterator(folder / "analytics"))
        size += file.file_size();
    // More than one file's worth is kept, but less than two and a little slack, so old events must
    // have been discarded.
    EXPECT_GT(size, Engine::Analytics::MaxFileSize);
    EXPECT_LT(size, 2 * Engine::Analytics::MaxFileSize + 5000);
}

TEST(Analysis, NothingIsWrittenOnceTheServiceStops)
{
    const Testing::TemporaryFolder folder;
    Engine::Files::DataFolder = folder.GetPath();
    Analysis::Init();
    Analysis::Login("甲");
    Engine::Analytics::Stop();

    Analysis::Login("乙");
    Analysis::CustomEvent("key", 3, "Event");

    const std::string lines = Engine::Files::Read(folder / "analytics/events.jsonl");
    EXPECT_THAT(lines, testing::HasSubstr("甲"));
    EXPECT_EQ(std::ranges::count(lines, '\n'), 1) << lines;
    // The folder setting is global and would outlast this test's temporary folder.
    Engine::Files::DataFolder.clear();
}

}
