#pragma once

#include "engine/time/Reactor.h"
#include "host/network/SocketProcessor.h"
#include "tests/support/ScriptedServer.h"
#include "tools/devserver/game/Session.h"

#include <future>

namespace Vantrel::Testing
{

/// The development server's game behind a real socket and a line that the test can break. It works on the test's
/// thread and in step with the client, so that a run can be repeated.
class UnreliableServer
{
public:
    enum class Line
    {
        Sound,
        /// Requests are carried out, and their answers wait.
        Slow,
        /// Requests wait.
        Stuck,
        /// The connection is closed, with all that waited in it, and new ones are refused.
        Down,
    };

    explicit UnreliableServer(DevServer::World& world) : world(world) {}

    void SetLine(Line next)
    {
        if (next == Line::Down)
        {
            socket.GoDown();
            EndSession();
        }
        else if (line == Line::Down)
            socket.Listen();
        line = next;
    }

    /// The client's port of the connection that was accepted last.
    int GetClientPort() const { return socket.GetClientPort(); }

    /// Answers what has been sent. The client has read the answers when this returns, and gets them in its next frame.
    void Serve()
    {
        ReadRequests();
        while (socket.CanAccept())
        {
            EndSession();
            socket.Accept();
            session.emplace(world);
            ReadRequests();
        }
        if (session && line != Line::Stuck)
            Queue(session->Tick());
        if (line == Line::Sound && !answers.empty())
            WriteAnswers();
    }

private:
    void ReadRequests()
    {
        while (line != Line::Stuck && socket.CanRead())
        {
            if (const Network::Bytes request = socket.Read(); !request.empty())
                Queue(session->Handle(request));
            else
                EndSession();
        }
    }

    void Queue(std::vector<DevServer::MessageBody> bodies) { std::ranges::move(bodies, std::back_inserter(answers)); }

    void WriteAnswers()
    {
        for (const DevServer::MessageBody& answer : std::exchange(answers, {}))
        {
            socket.Write(answer);
            // The client's socket thread reads once between any two pieces of other work.
            for (std::size_t turns = answer.size() / Network::SocketProcessor::BufferSize + 3; turns > 0; --turns)
            {
                const auto done = std::make_shared<std::promise<void>>();
                Engine::Reactor::Post([done] { done->set_value(); });
                done->get_future().wait();
            }
        }
    }

    void EndSession()
    {
        socket.HangUp();
        session.reset();
        answers.clear();
    }

    DevServer::World& world;
    ScriptedServer socket;
    Line line = Line::Sound;
    std::optional<DevServer::Session> session;
    std::vector<DevServer::MessageBody> answers;
};

}
