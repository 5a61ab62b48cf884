/*
 * Turns the fields of a server message into small edits of the player's lists and tasks. The list
 * helpers look for a matching key or id first, so a known entry is overwritten in place and a new
 * one goes to the end. The status functions read the fields they need before they change anything,
 * so a missing field throws with the old tasks intact.
 */
#include "client/handlers/Changes.h"

#include "data/core/Text.h"

namespace Vantrel::Client::Handlers
{

using namespace Data;

int GetSmallValue(const CommonResponseModel& model, std::source_location place)
{
    return Saturate<int>(Required(model.ValueInt64, place));
}

const std::string& GetText(const CommonResponseModel& model, std::source_location place)
{
    if (model.Message.empty())
        throw Error("Missing text", place);
    return model.Message;
}

void SetValue(std::vector<KVIntInt>& pairs, int key, int value)
{
    if (auto* pair = Data::Extensions::Get(pairs, key))
        pair->Value = value;
    else
        pairs.push_back({key, value});
}

VantrelTask ReadTask(const CommonResponseModel& model, int totalTimes)
{
    return {.Id = Required(model.Id), .StartTime = Required(model.ValueInt64), .TotalTimes = totalTimes};
}

void PutTask(std::vector<VantrelTask>& tasks, const VantrelTask& task)
{
    if (auto* known = FindById(tasks, task.Id))
        *known = task;
    else
        tasks.push_back(task);
}

bool RemoveTask(std::vector<VantrelTask>& tasks, int id)
{
    return std::erase_if(tasks, [id](const VantrelTask& task) { return task.Id == id; }) > 0;
}

void UpdateTasks(std::vector<VantrelTask>& tasks, const CommonResponseModel& model)
{
    const int id = model.Id.value_or(0);
    if (id == 0)
        tasks.clear();
    else if (const int times = Required(model.ValueInt32); times > 0 || !RemoveTask(tasks, id))
        PutTask(tasks, ReadTask(model, times));
}

void UpdateCountedTask(std::optional<VantrelTask>& task, int& requestCount, const CommonResponseModel& model)
{
    if (Required(model.Id) != 0)
        task = ReadTask(model);
    else
    {
        task.reset();
        // An answer without `ValueInt32` keeps the count already held.
        requestCount = model.ValueInt32.value_or(requestCount);
    }
}

StackEntry::StackEntry(std::string_view text)
{
    // "3:2:15" gives location 3, quality 2 and count 15, with "15" also kept as text.
    const auto pieces = Split(text, ":");
    LocationId = Required(ParseInt(GetAt(pieces, 0)));
    Quality = Required(ParseInt(GetAt(pieces, 1)));
    CountText = GetAt(pieces, 2);
    Count = Required(ParseInt(CountText));
}

}
