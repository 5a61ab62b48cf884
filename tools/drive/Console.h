#pragma once

#include "engine/time/Clock.h"

#include <optional>
#include <string>

namespace Vantrel::Pilot
{

/// Reads one command a line from standard input, and answers each with one line of JSON on standard output.
class Console
{
public:
    /// Runs the next command, if it has come, and never blocks. At most one runs in a call, so the game has a frame to
    /// act on it before the next. The end of the input quits.
    void Step();

private:
    std::optional<std::string> ReadLine();
    void Run(const std::string& line);

    std::string input;
    bool inputEnded = false;
    std::optional<Engine::Clock::SteadyTime> waitEnd;
};

}
