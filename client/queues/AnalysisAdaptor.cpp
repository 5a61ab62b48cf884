/*
 * Holds analytics events in an inbox until `ExecuteEvents` turns each into its service call. Just
 * the type is queued, so the player's figures are read at sending time.
 */
#include "client/queues/AnalysisAdaptor.h"

#include "client/Global.h"
#include "client/queues/Inbox.h"
#include "data/player/Player.h"
#include "host/Game.h"
#include "host/analytics/Analysis.h"

namespace Vantrel::Client::AnalysisAdaptor
{

namespace
{

Inbox<AnalysisType> events;

void Execute(AnalysisType analysisType)
{
    switch (analysisType)
    {
    case AnalysisType::Register:
        // A gender of 1 is reported as male, every other value as female.
        return Analysis::Register(Game::Username, Global::GetPlayer().Gender == 1 ? Gender::MALE : Gender::FEMALE);
    case AnalysisType::Login:
        return Analysis::Login(Game::Username);
    case AnalysisType::Upgrade:
        return Analysis::Upgrade(Game::Username, Global::GetPlayer().Level);
    case AnalysisType::XianYuan:
        return Analysis::XianYuan(Global::GetPlayer().XianYuan.Count);
    case AnalysisType::WatchAd:
        return Analysis::Ad(Global::GetPlayer().DaoXin.RequestedCount);
    // A type without a case leaves the queue unsent, so a new one needs its case above.
    default:
        return;
    }
}

}

void AddEvent(AnalysisType analysisType)
{
    events.Add(analysisType);
}

void ExecuteEvents()
{
    events.Drain([](AnalysisType analysisType, int) { Execute(analysisType); });
}

}
