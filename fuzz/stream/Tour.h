#pragma once

#include "engine/time/Clock.h"
#include "tools/devserver/game/Session.h"

namespace Vantrel::Fuzz
{

/// Sends the development server every request, each for a fresh late-game character and with figures that it accepts.
/// Returns the answers to each, and after them those that end the task which it started.
std::vector<std::vector<DevServer::MessageBody>> TourTheServer(Engine::ManualClock& clock);

}
