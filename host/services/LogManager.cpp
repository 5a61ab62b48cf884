#include "host/services/LogManager.h"

#include "engine/core/Log.h"
#include "engine/http/Http.h"
#include "host/Config.h"

#include <fmt/core.h>

#include <cstdio>
#include <mutex>

namespace Vantrel::LogManager
{

namespace
{

using Observer = std::function<void(const std::string&)>;

constexpr std::chrono::seconds RequestTimeout(2);

std::mutex observerMutex;
Observer currentObserver;

Observer GetObserver()
{
    const std::scoped_lock lock(observerMutex);
    return currentObserver;
}

}

void Log(std::string_view message) noexcept
{
    try
    {
        if (const Observer observer = GetObserver())
            observer(std::string(message));
        if (Config::LogToServer)
            Engine::Http::Get(Config::LogAddress() + Engine::Http::Escape(message), RequestTimeout);
    }
    catch (const std::exception& error)
    {
        // The callers are failure handlers themselves, so the console is the only place left.
        std::fprintf(stderr, "Logging failed: %s\n", error.what());
    }
}

void Log(const std::exception& exception) noexcept
{
    Log(exception.what());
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

}
