#pragma once

#include "data/core/Arithmetic.h"
#include "data/core/KeyValue.h"
#include "data/core/Lookup.h"
#include "data/messages/Responses.h"
#include "data/player/Player.h"
#include "data/player/Stacks.h"

// What the handlers of several features read from a message and change in the player alike. A field or an item that is
// needed and missing throws.

namespace Vantrel::Client::Handlers
{

/// `ValueInt64` where it carries a 32-bit figure.
int GetSmallValue(const Data::CommonResponseModel& model, std::source_location place = std::source_location::current());

/// `Message` where the answer means nothing without it.
const std::string& GetText(const Data::CommonResponseModel& model,
                           std::source_location place = std::source_location::current());

/// Sets the value of a key, which is appended when it is new.
void SetValue(std::vector<Data::KVIntInt>& pairs, int key, int value);

/// The task on `Id` that began at `ValueInt64`.
Data::VantrelTask ReadTask(const Data::CommonResponseModel& model, int totalTimes = 0);

/// Replaces the task with that id, or appends it.
void PutTask(std::vector<Data::VantrelTask>& tasks, const Data::VantrelTask& task);

/// Whether there was such a task.
bool RemoveTask(std::vector<Data::VantrelTask>& tasks, int id);

/// The status of a task that repeats `ValueInt32` times: none left ends a known task, and no `Id` ends them all.
void UpdateTasks(std::vector<Data::VantrelTask>& tasks, const Data::CommonResponseModel& model);

/// The status of a task that may be asked for only so often: `Id` 0 ends it, and may bring the number of requests.
void UpdateCountedTask(std::optional<Data::VantrelTask>& task, int& requestCount,
                       const Data::CommonResponseModel& model);

/// Dao thoughts or fate souls, as an answer lists them: "location:quality:count".
struct StackEntry
{
    explicit StackEntry(std::string_view text);

    int LocationId = 0;
    int Quality = 0;
    int Count = 0;
    std::string CountText;
};

}
