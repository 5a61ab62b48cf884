#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Vantrel::Client::UI
{

/// A screen's keyed actions that repeat on frame time.
class RepeatActions
{
public:
    /// Replaces the action under that key. It first runs at the next `Update`, and then every `seconds`.
    void Add(std::string key, std::function<void()> action, float seconds);
    void Remove(std::string_view key);
    void Clear();

    /// Runs the actions that are due after that much more time. One that is added meanwhile waits for the next call.
    void Update(float deltaSeconds);

private:
    struct RepeatAction
    {
        std::string Key;
        std::function<void()> Action;
        float Seconds = 0;
        float Elapsed = 0;
        bool Destroyed = false;
    };

    std::vector<std::shared_ptr<RepeatAction>> entries;
};

}
