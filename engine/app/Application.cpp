#include "engine/app/Application.h"

#include "engine/core/Log.h"
#include "engine/scene/Stage.h"
#include "engine/time/Clock.h"

#include <QGuiApplication>
#include <QQuickWindow>
#include <QTimer>

#include <atomic>
#include <memory>

namespace Vantrel::Engine
{

namespace
{

std::atomic<bool> quitting;
std::chrono::milliseconds frameInterval{16};
float deltaTime = 0;

void RouteMessage(QtMsgType type, const QMessageLogContext&, const QString& message)
{
    const bool isTrouble = type != QtDebugMsg && type != QtInfoMsg;
    Log::Write(isTrouble ? Log::Kind::Warning : Log::Kind::Info, message.toStdString());
}

/// What Qt reads only once, before the application object exists.
struct QtDefaults
{
    QtDefaults()
    {
        qInstallMessageHandler(RouteMessage);
        // A cached template would outlive the bundle that it came from, and nobody has verified the cache.
        qputenv("QML_DISABLE_DISK_CACHE", "1");
        // Without a GPU, OpenGL costs twenty times the processor time.
        if (qEnvironmentVariableIsEmpty("QT_QUICK_BACKEND"))
            qputenv("QT_QUICK_BACKEND", "software");
    }
};

/// Runs a callback just before its window is drawn.
class BeforeDrawing : public QObject
{
public:
    BeforeDrawing(QWindow& window, std::function<void()> callback) : callback(std::move(callback))
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::UpdateRequest)
            callback();
        return false;
    }

private:
    std::function<void()> callback;
};

}

struct Application::State
{
    State(const std::string& title, const std::string& canvasName)
        : programName(title), stage(std::make_unique<Stage>(title, canvasName))
    {}

    ~State()
    {
        // Once the last animation is gone, Qt stops its timers by posted calls, each of which posts the next. Left
        // undone, the timers outlive the application in Qt's per-thread state: the next application in this thread
        // would tick one that is gone, and never start its own. So what the scene left to delete later goes now, and
        // the events are processed until none are left.
        stage.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1000);
    }

    void Step(const std::function<void()>& onFrame)
    {
        const auto now = Clock::Steady();
        deltaTime = std::chrono::duration<float>(now - std::exchange(lastFrame, now)).count();
        stage->TakeNewcomers();
        Log::Guard(onFrame);
        stage->EndFrame();
    }

    QtDefaults defaults;
    std::string programName;
    int argumentCount = 1;
    std::array<char*, 2> arguments{programName.data(), nullptr};
    QGuiApplication application{argumentCount, arguments.data()};
    std::unique_ptr<Stage> stage;
    Clock::SteadyTime lastFrame = Clock::Steady();
};

Application::Application(const std::string& title, const std::string& canvasName)
    : state(std::make_unique<State>(title, canvasName))
{
    quitting = false;
}

Application::~Application() = default;

void Application::Run(const std::function<void()>& onFrame)
{
    QTimer timer;
    timer.setTimerType(Qt::PreciseTimer);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        if (timer.intervalAsDuration() != frameInterval)
            timer.setInterval(frameInterval);
        state->Step(onFrame);
        if (quitting)
            QCoreApplication::exit();
    });
    // A screen that has had no frame yet still shows the placeholders of its template.
    const BeforeDrawing firstUpdate(state->stage->GetWindow(), [&] {
        if (state->stage->TakeNewcomers())
            state->Step(onFrame);
    });
    timer.start(0);
    QGuiApplication::exec();
    quitting = true;
}

void Application::RunFrame(const std::function<void()>& onFrame)
{
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    state->Step(onFrame);
}

bool Application::HasDisplay()
{
    return !qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM") || !qEnvironmentVariableIsEmpty("DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

void Quit()
{
    quitting = true;
}

bool IsQuitting()
{
    return quitting;
}

void SetTargetFrameRate(int framesPerSecond)
{
    frameInterval = std::chrono::milliseconds(1000 / std::max(framesPerSecond, 1));
}

float DeltaTime()
{
    return deltaTime;
}

}
