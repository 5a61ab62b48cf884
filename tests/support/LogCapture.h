#pragma once

#include "host/services/LogManager.h"

#include <mutex>
#include <string>
#include <vector>

namespace Vantrel::Testing
{

/// Collects what any thread passes to `LogManager::Log`, for as long as it lives.
class LogCapture
{
public:
    LogCapture()
    {
        LogManager::SetObserver([this](const std::string& message) {
            const std::scoped_lock lock(mutex);
            lines.push_back(message);
        });
    }

    ~LogCapture() { LogManager::SetObserver({}); }

    std::vector<std::string> GetLines() const
    {
        const std::scoped_lock lock(mutex);
        return lines;
    }

private:
    mutable std::mutex mutex;
    std::vector<std::string> lines;
};

}
