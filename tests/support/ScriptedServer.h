#pragma once

#include "engine/files/Descriptor.h"
#include "host/Config.h"
#include "host/network/FrameChain.h"

#include <arpa/inet.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/socket.h>

#include <array>
#include <optional>

namespace Vantrel::Testing
{

/// A game server on the loopback address that does only what the test tells it to, on the test's thread. It makes
/// itself the configured server. A call that gets nowhere for half a minute throws.
class ScriptedServer
{
public:
    ScriptedServer()
    {
        chain.AddGameEncryptors();
        Bind(reservation);
        Config::GameServerIP = "127.0.0.1";
        Config::GameServerPort = ntohs(address.sin_port);
        Listen();
    }

    void Listen(int backlog = 8)
    {
        Bind(listener.emplace(OpenSocket(), "listener"));
        listener->Check(listen(listener->Get(), backlog));
    }

    /// Closes the connection and refuses new ones until the next `Listen`.
    void GoDown()
    {
        client.reset();
        listener.reset();
    }

    /// Lets connects hang, by filling the queue of those that wait to be accepted.
    void Stall()
    {
        Listen(0);
        client.emplace(OpenSocket(), "filler");
        client->Check(connect(client->Get(), GetAddress(), sizeof address));
    }

    void Accept()
    {
        client.emplace(accept(listener->Get(), nullptr, nullptr), "client");
        received.clear();
    }

    void HangUp() { client.reset(); }

    /// Closes the connection with a reset, as a server that fails may.
    void Reset()
    {
        const linger abort{.l_onoff = 1, .l_linger = 0};
        client->Check(setsockopt(client->Get(), SOL_SOCKET, SO_LINGER, &abort, sizeof abort));
        client.reset();
    }

    /// The client's port of the connection that was accepted last.
    int GetClientPort() const
    {
        sockaddr_in peer{};
        socklen_t size = sizeof peer;
        client->Check(getpeername(client->Get(), reinterpret_cast<sockaddr*>(&peer), &size));
        return ntohs(peer.sin_port);
    }

    /// Whether `Accept` or `Read` would return without waiting for the client.
    bool CanAccept() const { return IsReadable(listener); }
    bool CanRead() const { return client && (!received.empty() || IsReadable(client)); }

    /// The next message; empty when the client has closed the connection.
    Network::Bytes Read()
    {
        std::array<std::uint8_t, 4096> read{};
        while (true)
        {
            if (Network::Bytes message = chain.ExtractBytesBlock(received); !message.empty())
                return message;
            const long count = recv(client->Get(), read.data(), read.size(), 0);
            if (count == 0)
                return {};
            client->Check(count);
            received.insert(received.end(), read.begin(), read.begin() + count);
        }
    }

    void Write(const Network::Bytes& message) { WriteRaw(chain.Encrypt(message)); }
    void WriteRaw(const Network::Bytes& bytes) { client->WriteAll(std::string(bytes.begin(), bytes.end())); }

private:
    static int OpenSocket()
    {
        const int descriptor = socket(AF_INET, SOCK_STREAM, 0);
        const int on = 1;
        const timeval patience{.tv_sec = 30};
        setsockopt(descriptor, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on);
        setsockopt(descriptor, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
        setsockopt(descriptor, SOL_SOCKET, SO_RCVTIMEO, &patience, sizeof patience);
        return descriptor;
    }

    static bool IsReadable(const std::optional<Engine::Descriptor>& socket)
    {
        pollfd wait{.fd = socket ? socket->Get() : -1, .events = POLLIN};
        return poll(&wait, 1, 0) > 0;
    }

    sockaddr* GetAddress() { return reinterpret_cast<sockaddr*>(&address); }

    void Bind(const Engine::Descriptor& socket)
    {
        socklen_t size = sizeof address;
        socket.Check(bind(socket.Get(), GetAddress(), size));
        socket.Check(getsockname(socket.Get(), GetAddress(), &size));
    }

    Network::FrameChain chain;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    /// Keeps the port from other tests while the server is down.
    Engine::Descriptor reservation{OpenSocket(), "reservation"};
    std::optional<Engine::Descriptor> listener;
    std::optional<Engine::Descriptor> client;
    Network::Bytes received;
};

}
