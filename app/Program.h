#pragma once

#include "engine/app/Application.h"

namespace Vantrel::App
{

/// A program that is the game: `vantrel` itself, or a tool around it.
struct Program
{
    const char* Name;
    const char* Description;
    /// Runs the frames, each with `onFrame`, until the game is to end.
    std::function<void(Engine::Application& application, const std::function<void()>& onFrame)> RunFrames =
        &Engine::Application::Run;

    /// Reads the command line and the settings, opens the window, starts the game and shuts it down again. Returns the
    /// exit status.
    int Main(int argc, char** argv) const;
};

}
