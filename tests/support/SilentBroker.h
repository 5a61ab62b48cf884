#pragma once

#include "engine/files/Descriptor.h"
#include "host/Config.h"
#include "host/services/LogManager.h"

#include <arpa/inet.h>
#include <fmt/core.h>
#include <poll.h>
#include <sys/socket.h>

#include <atomic>
#include <list>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace Vantrel::Testing
{

/// A broker on loopback that takes every request and leaves it unanswered. While it lives, the remote log is switched
/// on and goes to it; when it goes, the log is switched off and its sender shut down, so that no line of one test
/// reaches the next, and the next test logs in the background again. It speaks just enough HTTP for that, on a thread
/// of its own.
class SilentBroker
{
public:
    SilentBroker()
    {
        socklen_t size = sizeof address;
        listener.Check(bind(listener.Get(), reinterpret_cast<sockaddr*>(&address), size));
        listener.Check(getsockname(listener.Get(), reinterpret_cast<sockaddr*>(&address), &size));
        listener.Check(listen(listener.Get(), SOMAXCONN));
        thread = std::jthread([this](const std::stop_token& stop) { Serve(stop); });
        Config::BrokerServerAddress = fmt::format("http://127.0.0.1:{}", ntohs(address.sin_port));
        Config::LogToServer = true;
    }

    SilentBroker(const SilentBroker&) = delete;
    SilentBroker& operator=(const SilentBroker&) = delete;

    ~SilentBroker()
    {
        Config::LogToServer = false;
        Answer();
        LogManager::Shutdown();
        LogManager::ResumeForTests();
        Config::BrokerServerAddress = previousAddress;
    }

    /// The texts of the log requests that have come, in their order, unescaped.
    std::vector<std::string> GetLines() const
    {
        const std::scoped_lock lock(mutex);
        return lines;
    }

    /// From now on every request is answered, the waiting ones too.
    void Answer() { isAnswering = true; }

private:
    struct Connection
    {
        explicit Connection(int socket) : Socket(socket, "client") {}

        Engine::Descriptor Socket;
        std::string Received;
        bool HasRequest = false;
    };

    static constexpr int PollMs = 5;

    void Serve(const std::stop_token& stop)
    {
        std::list<Connection> connections;
        while (!stop.stop_requested())
        {
            std::vector<pollfd> waits = {{.fd = listener.Get(), .events = POLLIN}};
            for (const Connection& connection : connections)
                waits.push_back({.fd = connection.Socket.Get(), .events = POLLIN});
            poll(waits.data(), waits.size(), PollMs);

            auto wait = waits.begin() + 1;
            for (auto connection = connections.begin(); connection != connections.end(); ++wait)
            {
                if ((wait->revents & (POLLIN | POLLHUP)) && !Receive(*connection))
                    connection = connections.erase(connection);
                else if (connection->HasRequest && isAnswering)
                {
                    // The client may have given up: no signal for that.
                    constexpr std::string_view Answer =
                        "HTTP/1.1 200 OK\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";
                    send(connection->Socket.Get(), Answer.data(), Answer.size(), MSG_NOSIGNAL);
                    connection = connections.erase(connection);
                }
                else
                    ++connection;
            }
            if (waits.front().revents & POLLIN)
                connections.emplace_back(accept(listener.Get(), nullptr, nullptr));
        }
    }

    /// False when the client has gone.
    bool Receive(Connection& connection)
    {
        char buffer[4096];
        const long count = recv(connection.Socket.Get(), buffer, sizeof buffer, 0);
        if (count <= 0)
            return false;
        connection.Received.append(buffer, count);
        if (connection.HasRequest || connection.Received.find("\r\n\r\n") == std::string::npos)
            return true;
        connection.HasRequest = true;
        // "GET /log?message=text HTTP/1.1"
        constexpr std::string_view LogPath = "GET /log?message=";
        if (connection.Received.starts_with(LogPath))
        {
            const std::size_t end = connection.Received.find(' ', LogPath.size());
            const std::scoped_lock lock(mutex);
            lines.push_back(Unescape(connection.Received.substr(LogPath.size(), end - LogPath.size())));
        }
        return true;
    }

    static std::string Unescape(const std::string& text)
    {
        std::string plain;
        for (std::size_t at = 0; at < text.size(); ++at)
        {
            if (text[at] == '%' && at + 2 < text.size())
            {
                plain += static_cast<char>(std::stoi(text.substr(at + 1, 2), nullptr, 16));
                at += 2;
            }
            else
                plain += text[at];
        }
        return plain;
    }

    const std::string previousAddress = Config::BrokerServerAddress;
    sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    Engine::Descriptor listener{socket(AF_INET, SOCK_STREAM, 0), "silent broker"};
    mutable std::mutex mutex;
    std::vector<std::string> lines;
    std::atomic<bool> isAnswering = false;
    std::jthread thread;
};

}
