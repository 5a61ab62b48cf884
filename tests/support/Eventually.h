#pragma once

#include <chrono>
#include <thread>

namespace Vantrel::Testing
{

/// Polls until another thread has made `condition` true. False when that has not happened within half a minute.
bool Eventually(auto&& condition)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!condition())
    {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

}
