#pragma once

#include <functional>
#include <memory>
#include <string>

namespace Vantrel::Engine
{

/// The phone-shaped window with its scene and the frame loop. There is one at a time, and the thread that makes it is
/// the main thread.
class Application
{
public:
    /// Opens the window. `canvasName` names the node under which screens are placed.
    Application(const std::string& title, const std::string& canvasName);
    ~Application();

    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    /// Runs frames at the target rate until `Quit` is called or the window is closed.
    void Run(const std::function<void()>& onFrame);

    /// Runs one frame by hand: pending input and loads, `onFrame`, the components, and then the deletion of the nodes
    /// that were destroyed. An exception from any of them is logged.
    void RunFrame(const std::function<void()>& onFrame);

    /// False when there is no display to open a window on.
    static bool HasDisplay();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// Ends `Application::Run` after the current frame. Any thread may call it, and so may a signal handler.
void Quit();
bool IsQuitting();

void SetTargetFrameRate(int framesPerSecond);

/// The seconds between the start of the last frame and the start of this one.
float DeltaTime();

}
