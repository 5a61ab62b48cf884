/*
 * Accepts loopback TCP clients and lets one background thread do their reading, game logic and
 * writing, so that the world needs no lock. An accepted socket becomes a `Connection`, whose read
 * loop takes requests out of the byte stream, passes them to its `Session` and queues the
 * encrypted answers for writing. A timer shared by the connections adds experience that has come
 * due and forgets closed clients. Other threads reach the world only through `Run`, which posts
 * work to that thread and waits for it.
 */
#include "tools/devserver/game/GameServer.h"

#include "data/messages/Requests.h"
#include "engine/core/Error.h"
#include "engine/core/Log.h"
#include "host/network/FrameChain.h"
#include "tools/devserver/game/Session.h"

#include <asio/io_context.hpp>
#include <asio/ip/tcp.hpp>
#include <asio/post.hpp>
#include <asio/steady_timer.hpp>
#include <asio/write.hpp>
#include <fmt/core.h>

#include <future>
#include <thread>

namespace Vantrel::DevServer
{

namespace
{

using Tcp = asio::ip::tcp;

/// How often the sessions are asked for experience that has come due.
constexpr std::chrono::milliseconds TickPeriod{50};

/// A client that leaves more than this unread is dropped.
constexpr std::size_t MaxBacklog = Network::FrameChain::MaxFrameSize;

class Connection : public std::enable_shared_from_this<Connection>
{
public:
    Connection(Tcp::socket socket, World& world) : socket(std::move(socket)), world(world), session(world)
    {
        chain.AddGameEncryptors();
    }

    bool IsOpen() const { return socket.is_open(); }
    void Tick() { Send(session.Tick()); }

    void Close()
    {
        // The overload with an error code does not throw, so closing twice is harmless. Closing
        // also ends a pending read or write with an error, and its handler comes back here.
        asio::error_code ignored;
        socket.close(ignored);
    }

    void Receive()
    {
        // The handler holds a shared pointer to the connection, which keeps the buffers alive
        // during the read even after `Tick` has dropped the connection from the list. Only one
        // read is pending at a time, since the next starts after `Answer` is done with `chunk`.
        socket.async_read_some(asio::buffer(chunk), [self = shared_from_this()](auto error, std::size_t count) {
            if (error || !self->Answer(count))
                self->Close();
            else
                self->Receive();
        });
    }

private:
    /// False when the stream cannot be followed any further.
    bool Answer(std::size_t count)
    {
        // A read may end in the middle of a frame or hold several, so bytes gather here and the
        // loop below runs until the chain yields an empty block.
        received.insert(received.end(), chunk.data(), chunk.data() + count);
        try
        {
            static const MessageBody Heartbeat = Data::CommonRequestModel(Data::RequestType::Heartbeat).ToBytes();
            for (MessageBody request; !(request = chain.ExtractBytesBlock(received)).empty();)
            {
                const auto answers = session.Handle(request);
                // What a client has been told is on the disk.
                if (request != Heartbeat)
                    Engine::Log::Guard([this] { world.Accounts.Save(); });
                Send(answers);
            }
            return true;
        }
        catch (const std::exception& error)
        {
            Engine::Log::Write(Engine::Log::Kind::Warning, fmt::format("A client is dropped: {}", error.what()));
            return false;
        }
    }

    void Send(const std::vector<MessageBody>& answers)
    {
        for (const MessageBody& answer : answers)
        {
            const Network::Bytes frame = chain.Encrypt(answer);
            waiting.insert(waiting.end(), frame.begin(), frame.end());
        }
        // Only `waiting` counts towards the limit, not the bytes already handed to the socket in
        // `writing`.
        if (waiting.size() > MaxBacklog)
            Close();
        else
            Flush();
    }

    void Flush()
    {
        // One write runs at a time. Asio needs `writing` unchanged until the handler runs, so new
        // answers gather in `waiting`, and the handler calls back here to send them as one block.
        if (!writing.empty() || waiting.empty())
            return;
        writing.swap(waiting);
        asio::async_write(socket, asio::buffer(writing), [self = shared_from_this()](auto error, std::size_t) {
            self->writing.clear();
            if (error)
                self->Close();
            else
                self->Flush();
        });
    }

    Tcp::socket socket;
    World& world;
    Session session;
    Network::FrameChain chain;
    std::array<std::uint8_t, 4096> chunk{};
    Network::Bytes received;
    Network::Bytes waiting;
    Network::Bytes writing;
};

}

class GameServer::Listener
{
public:
    Listener(World& world, int port)
        : world(world), acceptor(context, {asio::ip::address_v4::loopback(), static_cast<asio::ip::port_type>(port)}),
          port(acceptor.local_endpoint().port())
    {
        // Both calls queue work before the thread starts. Without any, `run` would return at once
        // and the thread would end.
        Accept();
        Tick();
        thread = std::thread([this] { context.run(); });
    }

    ~Listener()
    {
        // The thread must be joined before the connections are touched, for until then they belong
        // to it.
        context.stop();
        thread.join();
        CloseAll();
    }

    int GetPort() const { return port; }

    // Must be called from another thread: the server's own would wait for a task that only it can
    // run. The packaged task stores an exception, and `get` throws it again here.
    void Run(const std::function<void()>& action)
    {
        std::packaged_task<void()> task(action);
        auto done = task.get_future();
        asio::post(context, std::move(task));
        done.get();
    }

    void DropConnections()
    {
        Run([this] { CloseAll(); });
    }

private:
    void Accept()
    {
        acceptor.async_accept([this](asio::error_code error, Tcp::socket socket) {
            if (!error)
            {
                socket.set_option(Tcp::no_delay(true), error);
                connections.emplace_back(std::make_shared<Connection>(std::move(socket), world))->Receive();
            }
            Accept();
        });
    }

    void Tick()
    {
        // Closed connections are removed only here, before the loop. One that closes during its
        // own `Tick` stays in the list until the next round, so the loop never runs over a
        // changing vector.
        std::erase_if(connections, [](const auto& connection) { return !connection->IsOpen(); });
        for (const auto& connection : connections)
            connection->Tick();
        timer.expires_after(TickPeriod);
        timer.async_wait([this](asio::error_code) { Tick(); });
    }

    void CloseAll()
    {
        for (const auto& connection : connections)
            connection->Close();
    }

    World& world;
    asio::io_context context;
    Tcp::acceptor acceptor;
    // Read back from the acceptor, hence the real port when 0 was asked for. It is constant, so
    // other threads may read it without `Run`.
    const int port;
    asio::steady_timer timer{context};
    std::vector<std::shared_ptr<Connection>> connections;
    std::thread thread;
};

GameServer::GameServer(World& world, int port)
try : listener(std::make_unique<Listener>(world, port)) {}
catch (const asio::system_error& error)
{
    throw Engine::Error(fmt::format("The game server cannot listen on port {}: {}", port, error.what()));
}

// Defined here because `unique_ptr` needs the complete `Listener` to delete it, and the header
// only declares that class.
GameServer::~GameServer() = default;

int GameServer::GetPort() const
{
    return listener->GetPort();
}

void GameServer::DropConnections()
{
    listener->DropConnections();
}

void GameServer::Run(const std::function<void()>& task)
{
    listener->Run(task);
}

}
