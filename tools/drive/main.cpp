/*
 * Starts the game without a screen and lets a console drive it. In every frame the console's
 * command comes first and the program's own work after it.
 */
#include "app/Program.h"
#include "tools/drive/Console.h"
#include "tools/drive/Pilot.h"

#include <cstdlib>

using namespace Vantrel;

namespace
{

void RunFrames(Engine::Application& application, const std::function<void()>& onFrame)
{
    Pilot::TakeWindow();
    Pilot::Console console;
    application.Run([&] {
        console.Step();
        onFrame();
    });
}

}

int main(int argc, char** argv)
{
    // The last argument keeps a platform that the user has already set.
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* description =
        "The game, worked by commands on standard input: nodes, click PATH [N], type PATH TEXT [N], "
        "wait MS, shot FILE, quit.";
    return App::Program{"vantrel-drive", description, RunFrames}.Main(argc, argv);
}
