#pragma once

#include "client/network/NetworkManager.h"
#include "data/messages/Requests.h"
#include "engine/time/Timer.h"

namespace Vantrel::Client::UI
{

/// Asks the server again and again, from the pool, how a timed task stands.
class StatusPoll : public Engine::Timer
{
public:
    explicit StatusPoll(Data::RequestType type)
        : Timer([type] { NetworkManager::Send(Data::CommonRequestModel(type)); })
    {}
};

}
