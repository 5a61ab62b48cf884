#pragma once

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/time/Clock.h"
#include "tools/drive/Pilot.h"

#include <cstdlib>

namespace Vantrel::Testing
{

/// The real window, offscreen, with the clock and the frames in the test's hand.
class TestWindow
{
public:
    explicit TestWindow(std::function<void()> onFrame = [] {}) : onFrame(std::move(onFrame))
    {
        Engine::Log::SetListener([this](Engine::Log::Kind kind, const std::string& message) {
            if (kind != Engine::Log::Kind::Info)
                Troubles.push_back(message);
        });
        Pilot::TakeWindow();
    }

    ~TestWindow() { Engine::Log::SetListener({}); }

    /// Runs one frame, which takes `span`.
    void Frame(std::chrono::milliseconds span = std::chrono::milliseconds(16))
    {
        Clock.Advance(span);
        application.RunFrame(onFrame);
    }

    /// The text of a node on the frontmost screen that has it; "(none)" when no such node is active.
    static std::string TextOf(const std::string& path, std::size_t index = 0)
    {
        const auto nodes = Pilot::FindNodes(path);
        return index < nodes.size() ? nodes[index].Text : "(none)";
    }

    static bool Shows(const std::string& path) { return !Pilot::FindNodes(path).empty(); }

    Engine::ManualClock Clock;
    /// The warnings, errors and exceptions of the engine's log, QML's among them.
    std::vector<std::string> Troubles;

private:
    static Engine::Application OpenOffscreen()
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
        return {"Vantrel", "ResizableCanvas"};
    }

    std::function<void()> onFrame;
    Engine::Application application = OpenOffscreen();
};

}
