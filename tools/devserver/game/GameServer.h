#pragma once

#include "tools/devserver/game/World.h"

namespace Vantrel::DevServer
{

/// Serves a world over TCP on the loopback address, from its construction to its destruction, and saves its accounts
/// after every request. Meanwhile the world belongs to the server's thread.
class GameServer
{
public:
    /// Port 0 lets the system pick one. Throws when the port is taken; that of a server just stopped is free.
    explicit GameServer(World& world, int port = 0);
    GameServer(const GameServer&) = delete;
    GameServer& operator=(const GameServer&) = delete;
    ~GameServer();

    int GetPort() const;

    /// Closes every client's connection before it returns, and goes on listening.
    void DropConnections();

    /// Has the server's thread run `task`, which may thus use the world, and waits for it. Passes its exception on.
    void Run(const std::function<void()>& task);

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

}
