/*
 * Keeps entries in shared pointers, so that one removed during Update stays valid until the pass
 * ends and is skipped by its flag.
 */
#include "ui/framework/RepeatActions.h"

namespace Vantrel::Client::UI
{

void RepeatActions::Add(std::string key, std::function<void()> action, float seconds)
{
    Remove(key);
    // Elapsed starts at the full period, which makes the action due at the next Update.
    entries.push_back(
        std::make_shared<RepeatAction>(RepeatAction{std::move(key), std::move(action), seconds, seconds}));
}

void RepeatActions::Remove(std::string_view key)
{
    // The assignment is intended: it marks the entry for a running Update and selects it for
    // erasing.
    std::erase_if(entries, [key](const auto& entry) { return entry->Destroyed = entry->Key == key; });
}

void RepeatActions::Clear()
{
    std::erase_if(entries, [](const auto& entry) { return entry->Destroyed = true; });
}

void RepeatActions::Update(float deltaSeconds)
{
    // A copy, for an action may add and remove actions, its own included.
    for (const auto& entry : std::vector(entries))
    {
        entry->Elapsed += deltaSeconds;
        if (entry->Destroyed || entry->Elapsed < entry->Seconds)
            continue;
        // Reset before the call, and the excess is dropped: with a period of 1, an elapsed 1.3
        // becomes 0, not 0.3.
        entry->Elapsed = 0;
        entry->Action();
    }
}

}
