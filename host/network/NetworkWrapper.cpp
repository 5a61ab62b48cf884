#include "host/network/NetworkWrapper.h"

#include "engine/core/Error.h"
#include "engine/net/TcpSocket.h"
#include "host/Config.h"
#include "host/services/LogManager.h"

#include <fmt/core.h>

#include <mutex>
#include <utility>

namespace Vantrel::NetworkWrapper
{

namespace
{

using Engine::TcpSocket;

constexpr std::chrono::milliseconds ConnectTimeout(5000);
constexpr std::chrono::milliseconds SendTimeout(5000);

/// Guards `current` and every change of `Connected`.
std::mutex mutex;

struct Connection
{
    /// Tells the callbacks of this connection from those of earlier ones.
    unsigned Id = 0;
    std::shared_ptr<TcpSocket> Socket;
} current;

Connection GetCurrent()
{
    const std::scoped_lock lock(mutex);
    return current;
}

void Drop(unsigned id)
{
    const std::scoped_lock lock(mutex);
    if (id != current.Id || !current.Socket)
        return;
    Connected = false;
    current.Socket->Close();
}

Connection Replace()
{
    // The old socket may wait for a callback when it ends, so it outlives the lock.
    std::shared_ptr<TcpSocket> old;
    const std::scoped_lock lock(mutex);
    const unsigned id = ++current.Id;
    old = std::exchange(current.Socket,
                        std::make_shared<TcpSocket>(SendTimeout, AcknowledgeTimeout.load(), [id] { Drop(id); }));
    if (old)
        old->Close();
    Connected = false;
    return current;
}

/// A system that refuses the option refuses it at every connect, so the log says it once.
void ReportRefusedAcknowledgeTimeout(const std::error_code& refusal)
{
    static std::once_flag reported;
    std::call_once(reported, [&] {
        LogManager::Log(
            fmt::format("The system refused the acknowledgement time-out of the game socket ({}), so a path "
                        "that goes silent is noticed only when a send fails",
                        refusal.message()));
    });
}

bool MarkConnected(unsigned id)
{
    const std::scoped_lock lock(mutex);
    if (id != current.Id || !current.Socket->IsOpen())
        return false;
    Connected = true;
    return true;
}

}

void Init(ErrorAction errorAction, Network::SocketProcessor::Processed successAction,
          const Network::FrameChain& messageHandler)
{
    const auto [id, socket] = Replace();
    if (!socket->Connect(Config::GameServerIP, Config::GameServerPort, ConnectTimeout) || !MarkConnected(id))
        throw Engine::Error("Connection failed");
    if (const std::error_code refusal = socket->GetAcknowledgeTimeoutError())
        ReportRefusedAcknowledgeTimeout(refusal);

    // Whether the stream cannot be framed or the socket has failed, reset or silenced, nothing more will be received,
    // and only a new connection helps.
    auto fail = [id = id, errorAction = std::move(errorAction)](const std::exception& error) {
        Drop(id);
        errorAction(error);
    };
    auto onBytes = [fail, processor = std::make_shared<Network::SocketProcessor>(
                              messageHandler, std::move(successAction))](Network::ByteView read) {
        try
        {
            processor->Process(read);
        }
        catch (const std::exception& error)
        {
            fail(error);
        }
    };
    socket->StartReceiving({.BufferSize = Network::SocketProcessor::BufferSize,
                            .OnBytes = std::move(onBytes),
                            .OnError = std::move(fail)});
}

void Send(Network::Bytes bytes)
{
    std::unique_lock lock(mutex);
    const std::shared_ptr<TcpSocket> socket = Connected ? current.Socket : nullptr;
    lock.unlock();
    if (socket)
        socket->Send(std::move(bytes));
}

bool WaitUntilSent(std::chrono::milliseconds bound)
{
    const std::shared_ptr<TcpSocket> socket = GetCurrent().Socket;
    return socket && socket->WaitUntilSent(bound) && Connected;
}

void Disconnect()
{
    Drop(GetCurrent().Id);
}

void Dispose()
{
    std::unique_lock lock(mutex);
    const Connection old = std::exchange(current, {.Id = current.Id + 1});
    lock.unlock();
    if (old.Socket)
        old.Socket->Close();
}

}
