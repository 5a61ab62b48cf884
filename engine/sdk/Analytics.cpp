/*
 * Appends analytics calls as JSON lines to a file in the data folder while a service is set.
 * `Start` stores the identifiers that go into each line, and `Stop` clears them, which makes
 * `Record` return early. The public calls build their details and leave time, rotation and writing
 * to `Record`.
 */
#include "engine/sdk/Analytics.h"

#include "engine/files/Descriptor.h"
#include "engine/files/Files.h"
#include "engine/time/Clock.h"

#include <fcntl.h>
#include <nlohmann/json.hpp>

namespace Vantrel::Engine::Analytics
{

namespace
{

using Json = nlohmann::ordered_json;

struct Service
{
    std::string AppId;
    std::string Channel;
};

std::optional<Service> service;

void Record(const char* kind, Json details)
{
    if (!service)
        return;
    const auto time = std::chrono::floor<std::chrono::milliseconds>(Clock::Wall().time_since_epoch());
    const Json line = {
        {"time", time.count()}, {"app", service->AppId}, {"channel", service->Channel}, {kind, std::move(details)}};

    const Files::Path path = Files::DataFolder / "analytics" / "events.jsonl";
    create_directories(path.parent_path());
    // The size is checked before writing, so the last line may carry a file past the limit.
    if (Files::Exists(path) && file_size(path) >= MaxFileSize)
        std::filesystem::rename(path, path.parent_path() / "events.old.jsonl");
    const Descriptor file(open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, S_IRUSR | S_IWUSR), path);
    // Invalid UTF-8 is replaced, since `dump` would throw on it by default.
    file.WriteAll(line.dump(-1, ' ', false, Json::error_handler_t::replace) + '\n');
}

}

void Start(const std::string& appId, const std::string& channel)
{
    service = {appId, channel};
}

void Stop()
{
    service.reset();
}

void SetAccount(const Account& account)
{
    Json details = {{"id", account.Id}};
    // An unset property gets no key: id "7" with level 3 gives {"id":"7","level":3}.
    const auto add = [&](const char* key, const auto& value) {
        if (value)
            details[key] = *value;
    };
    add("gender", account.Gender);
    add("type", account.Type);
    add("name", account.Name);
    add("level", account.Level);
    Record("account", std::move(details));
}

void SendEvent(const std::string& name, const std::map<std::string, int>& values)
{
    Record("event", {{"name", name}, {"values", values}});
}

}
