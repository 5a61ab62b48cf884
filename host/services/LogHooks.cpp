#include "host/services/LogHooks.h"

#include "engine/core/Log.h"
#include "host/services/LogManager.h"

#include <cxxabi.h>
#include <fmt/core.h>

#include <cstdlib>
#include <typeinfo>

namespace Vantrel::LogHooks
{

namespace
{

const std::terminate_handler StandardHandler = std::get_terminate();

[[noreturn]] void UnhandledExceptionHandler()
{
    // The report of the crash is what a maintainer needs most, so it does not wait behind the lines that are queued,
    // nor is it dropped when they fill the queue: they get their moment, and the report then goes out from this thread.
    LogManager::Shutdown();
    try
    {
        if (const std::exception_ptr unhandled = std::current_exception())
            std::rethrow_exception(unhandled);
    }
    catch (const std::exception& error)
    {
        LogManager::Log(error);
    }
    catch (...)
    {
        LogManager::Log("----Unhandled Exception！----");
        LogManager::Log(abi::__cxa_current_exception_type()->name());
    }
    StandardHandler();
    std::abort();
}

void OnEngineMessage(Engine::Log::Kind kind, const std::string& message)
{
    if (kind != Engine::Log::Kind::Exception)
        return;
    // An error's text ends with " at " and the place of its throw; one from a library has no such place.
    const std::size_t place = message.rfind(" at ");
    const bool hasPlace = place != std::string::npos && message.find(' ', place + 4) == std::string::npos;
    LogManager::Log(fmt::format("condition: {}, stacktrace: {}", hasPlace ? message.substr(0, place) : message,
                                hasPlace ? message.substr(place + 1) : ""));
}

}

void HookUnhandledExceptions()
{
    std::set_terminate(UnhandledExceptionHandler);
}

void HookEngineLog()
{
    Engine::Log::SetListener(OnEngineMessage);
}

}
