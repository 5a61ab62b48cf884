#include "host/services/LogManager.h"

#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "host/Config.h"

#include <fmt/core.h>

#include <atomic>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <deque>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>
#include <utility>

namespace Vantrel::LogManager
{

namespace
{

using Observer = std::function<void(const std::string&)>;

std::mutex observerMutex;
Observer currentObserver;

std::atomic<std::chrono::milliseconds> requestTimeout = Timeouts{}.Request;
std::atomic<std::chrono::milliseconds> quitTimeout = Timeouts{}.Quit;

Observer GetObserver()
{
    const std::scoped_lock lock(observerMutex);
    return currentObserver;
}

void PrintFailure(const char* error)
{
    // The callers are failure handlers themselves, so the console is the only place left.
    std::fprintf(stderr, "Logging failed: %s\n", error);
}

/// Lines dropped since the last one that waits.
struct Drops
{
    std::size_t Count = 0;
    /// The log address when the last of them was logged.
    std::string Address;
};

struct Line
{
    /// The log address when the line was logged, and the escaped text.
    std::string Address;
    std::string Text;
    /// Told just before the line.
    Drops DroppedBefore;
};

Line GetNotice(const Drops& drops)
{
    return {drops.Address, Engine::Http::Escape(fmt::format("Log lines dropped: {}", drops.Count))};
}

void Send(const Line& line, const std::stop_token& stop) noexcept
{
    try
    {
        const std::chrono::milliseconds timeout = requestTimeout;
        if (line.DroppedBefore.Count > 0)
        {
            const Line notice = GetNotice(line.DroppedBefore);
            Engine::Http::Get(notice.Address + notice.Text, timeout, stop);
        }
        Engine::Http::Get(line.Address + line.Text, timeout, stop);
    }
    catch (const std::exception& error)
    {
        PrintFailure(error.what());
    }
}

/// One thread that sends the lines, one request at a time.
class Sender
{
public:
    Sender() : thread([this](const std::stop_token& stop) { Run(stop); }) {}

    void Add(std::string address, std::string text)
    {
        const std::scoped_lock lock(mutex);
        if (lines.size() == MaxWaitingLines)
        {
            ++dropped.Count;
            dropped.Address = std::move(address);
            return;
        }
        lines.push_back({std::move(address), std::move(text), std::exchange(dropped, {})});
        changed.notify_all();
    }

    bool IsOnItsThread() const { return thread.get_id() == std::this_thread::get_id(); }

    /// Waits at most `wait` for the lines and the count of those dropped, then cancels the request under way.
    void Finish(std::chrono::milliseconds wait)
    {
        {
            std::unique_lock lock(mutex);
            changed.wait_for(lock, wait, [this] { return !HasWork() && !isSending; });
        }
        thread.request_stop();
        thread.join();
    }

private:
    bool HasWork() const { return !lines.empty() || dropped.Count > 0; }

    void Run(const std::stop_token& stop)
    {
        std::unique_lock lock(mutex);
        while (changed.wait(lock, stop, [this] { return HasWork(); }))
        {
            const Line line = TakeNext();
            isSending = true;
            lock.unlock();
            Send(line, stop);
            lock.lock();
            isSending = false;
            changed.notify_all();
        }
    }

    Line TakeNext()
    {
        // No line is left to carry the count of the last ones dropped, and one may never come.
        if (lines.empty())
            return GetNotice(std::exchange(dropped, {}));
        Line next = std::move(lines.front());
        lines.pop_front();
        return next;
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<Line> lines;
    Drops dropped;
    bool isSending = false;
    std::jthread thread;
};

struct Senders
{
    std::mutex Mutex;
    std::unique_ptr<Sender> Current;
    /// Set by `Shutdown`: nobody would join a sender started from then on.
    bool IsQuitting = false;
};

Senders& GetSenders()
{
    // Never destroyed: a thread may log while the statics die.
    static Senders& senders = *new Senders;
    return senders;
}

void HandOver(std::string address, std::string text)
{
    Senders& senders = GetSenders();
    std::unique_lock lock(senders.Mutex);
    if (senders.IsQuitting)
    {
        lock.unlock();
        return Send({std::move(address), std::move(text)}, {});
    }
    if (!senders.Current)
    {
        senders.Current = std::make_unique<Sender>();
        // A program that ends without quitting must not leave the thread among its dying statics.
        [[maybe_unused]] static const int registered = std::atexit(Shutdown);
    }
    senders.Current->Add(std::move(address), std::move(text));
}

}

void Log(std::string_view message) noexcept
{
    try
    {
        if (const Observer observer = GetObserver())
            observer(std::string(message));
        if (Config::LogToServer)
            HandOver(Config::LogAddress(), Engine::Http::Escape(message));
    }
    catch (const std::exception& error)
    {
        PrintFailure(error.what());
    }
}

void Log(const std::exception& exception) noexcept
{
    Log(exception.what());
}

void Shutdown() noexcept
{
    try
    {
        std::unique_ptr<Sender> ending;
        {
            Senders& senders = GetSenders();
            const std::scoped_lock lock(senders.Mutex);
            senders.IsQuitting = true;
            if (!senders.Current || senders.Current->IsOnItsThread())
                return;
            ending = std::move(senders.Current);
        }
        ending->Finish(quitTimeout);
    }
    catch (const std::exception& error)
    {
        PrintFailure(error.what());
    }
}

void DevLog(std::string_view comments, std::string_view message)
{
    if (Config::IsDevelopment && comments != "ProgressBarUI" && comments != "PopupMessageUI")
        Engine::Log::Write(Engine::Log::Kind::Info, fmt::format("【{}】【{}】", comments, message));
}

void DevLog(std::string_view message)
{
    DevLog({}, message);
}

void SetObserver(Observer observer)
{
    const std::scoped_lock lock(observerMutex);
    currentObserver = std::move(observer);
}

void SetTimeoutsForTests(Timeouts timeouts)
{
    requestTimeout = timeouts.Request;
    quitTimeout = timeouts.Quit;
}

void ResumeForTests()
{
    Senders& senders = GetSenders();
    const std::scoped_lock lock(senders.Mutex);
    senders.IsQuitting = false;
}

}
