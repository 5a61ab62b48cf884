#pragma once

#include "host/network/SocketProcessor.h"

#include <atomic>
#include <chrono>

/// The one connection to the game server. Any thread may use it.
namespace Vantrel::NetworkWrapper
{

using ErrorAction = std::function<void(const std::exception& error)>;

/// Set by a successful `Init`. Cleared by `Disconnect`, by a stream that cannot be framed, by a send that fails or
/// takes more than five seconds, which is also how a server that has gone away is noticed, and by a receive that
/// fails, as it does when the path has gone silent.
inline std::atomic<bool> Connected = false;

/// What was sent and stays unacknowledged for this long fails the connection: the bound within which a path that has
/// gone silent is noticed. A system that refuses it still connects, and the log says so once. A change holds for the
/// next `Init`; only tests change it.
inline std::atomic<std::chrono::milliseconds> AcknowledgeTimeout = std::chrono::milliseconds(10000);

/// Connects to the configured game server, blocking for up to five seconds, and throws "Connection failed" if it
/// cannot. Both actions are then called on the socket's thread: `successAction` with each message, `errorAction` with
/// the failure that ends the receiving and the connection. `messageHandler` must outlive the connection.
void Init(ErrorAction errorAction, Network::SocketProcessor::Processed successAction,
          const Network::FrameChain& messageHandler);

/// Never blocks. Frames go out whole and in the order of the calls; while the connection is down they are dropped.
void Send(Network::Bytes bytes);

/// Blocks for at most `bound`, and tells whether the connection is up and has written every frame given to it so far.
bool WaitUntilSent(std::chrono::milliseconds bound);

/// Marks the connection down and closes it, also while it is being made.
void Disconnect();

/// Closes the socket and lets go of it. `Connected` keeps its value, and what is sent from now on is dropped.
void Dispose();

}
