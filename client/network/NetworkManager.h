#pragma once

#include "data/messages/DataModel.h"

#include <atomic>
#include <functional>

/// The client logic's one contact with the game server. Any thread may use it.
namespace Vantrel::Client::NetworkManager
{

/// True while `InitializeSocket` runs.
inline std::atomic<bool> Connecting = false;

/// Connects and starts the heartbeat, unless the connection is up. A failure clears the loading flag and warns the
/// player. It blocks for up to five seconds, so it belongs on a pool task.
void InitializeSocket();

/// Sends a request, or drops it while the connection is down. A failure is logged.
void Send(const Data::DataModel& dataModel) noexcept;

/// Raises the loading flag for a request whose answer clears it. When the connection is lost first, or half a minute
/// passes, the flag is cleared and the player is warned. Main thread only.
void AwaitAnswer();

/// Has the main thread apply one unscrambled server message to `Global::Player`. A failure is logged.
void Receive(std::vector<std::uint8_t> message);

/// From now on, every ten seconds: while the connection is down, connect again and send the stored credentials.
void StartReloginTimer();
void StopReloginTimer();

/// Stands in for the game server: it gets the body of every request on the sender's thread, and `InitializeSocket`
/// connects nothing. An empty one brings the server back. Set it while no other thread sends.
using Sink = std::function<void(std::vector<std::uint8_t> body)>;
void SetSink(Sink sink);

}
