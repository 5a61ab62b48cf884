/*
 * Queues analytics events, runs the queue twice and reads back what reached a JSON-lines file in a
 * temporary folder. The first run comes before Global::Player is set here and the second after it,
 * although the second batch is queued earlier. The expected figures can therefore only have been
 * read when the events ran, not when they were added.
 */
#include "client/queues/AnalysisAdaptor.h"

#include "client/Global.h"
#include "data/player/Player.h"
#include "engine/files/Files.h"
#include "host/Game.h"
#include "host/analytics/Analysis.h"
#include "tests/support/FreshClient.h"
#include "tests/support/LogCapture.h"
#include "tests/support/TemporaryFolder.h"

#include <gmock/gmock.h>

#include <fstream>

namespace Vantrel::Client
{

TEST(AnalysisAdaptor, EventsCarryThePlayersFiguresAndOneThatFailsIsDropped)
{
    using enum AnalysisType;
    using testing::EndsWith;
    const Testing::FreshClient fresh;
    const Testing::TemporaryFolder folder;
    const Testing::LogCapture log;
    Engine::Files::DataFolder = folder.GetPath();
    Analysis::Init();
    Game::Username = "u";

    // Upgrade reports the player's level, which is not there yet, so it leaves no line, while
    // Login queued behind it still does.
    AnalysisAdaptor::AddEvent(Upgrade);
    AnalysisAdaptor::AddEvent(Login);
    AnalysisAdaptor::ExecuteEvents();

    for (const AnalysisType type : {Register, LunHui, Upgrade, XianYuan, ResetPassword, ChangeDaoHao, WatchAd})
        AnalysisAdaptor::AddEvent(type);
    Global::Player = std::make_shared<Data::Player>();
    Global::Player->Gender = 0;
    Global::Player->Level = 12;
    Global::Player->XianYuan.Count = 3;
    Global::Player->DaoXin.RequestedCount = 4;
    AnalysisAdaptor::ExecuteEvents();

    std::vector<std::string> lines;
    std::ifstream file(folder / "analytics/events.jsonl");
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // The seven events give four lines after Login's: LunHui, ResetPassword and ChangeDaoHao write
    // none. Gender 0 goes out as 2.
    EXPECT_THAT(lines, ElementsAre(EndsWith(R"({"id":"u","name":"u"}})"),
                                   EndsWith(R"({"id":"u","gender":2,"type":"registered","name":"u"}})"),
                                   EndsWith(R"({"id":"u","level":12}})"),
                                   EndsWith(R"({"name":"XianYuan","values":{"count":3}}})"),
                                   EndsWith(R"({"name":"Ad","values":{"count":4}}})")));
    EXPECT_THAT(log.GetLines(), testing::SizeIs(1));
}

}
