#include "engine/core/Log.h"

#include <cstdio>
#include <exception>
#include <mutex>

namespace Vantrel::Engine::Log
{

namespace
{

std::mutex listenerMutex;
Listener currentListener;

Listener GetListener()
{
    const std::scoped_lock lock(listenerMutex);
    return currentListener;
}

}

void Write(Kind kind, const std::string& message)
{
    std::fputs((message + '\n').c_str(), stderr);
    if (const Listener listener = GetListener())
        listener(kind, message);
}

void SetListener(Listener listener)
{
    const std::scoped_lock lock(listenerMutex);
    currentListener = std::move(listener);
}

void Guard(const std::function<void()>& callback)
{
    try
    {
        callback();
    }
    catch (const std::exception& error)
    {
        Write(Kind::Exception, error.what());
    }
}

}
