#pragma once

#include "client/network/NetworkManager.h"
#include "data/messages/Responses.h"

namespace Vantrel::Testing
{

/// The fields of a `CommonResponseModel`, for designated initialisers.
struct AnswerFields
{
    std::optional<int> Id;
    std::optional<int> Count;
    std::optional<int> ValueInt32;
    std::optional<std::int64_t> ValueInt64;
    std::string Name;
    std::string Message;
};

/// A server message of a type that has no record of its own.
inline Data::CommonResponseModel Answer(Data::ResponseType type, AnswerFields fields = {})
{
    Data::CommonResponseModel model(type);
    model.Id = fields.Id;
    model.Count = fields.Count;
    model.ValueInt32 = fields.ValueInt32;
    model.ValueInt64 = fields.ValueInt64;
    model.Name = std::move(fields.Name);
    model.Message = std::move(fields.Message);
    return model;
}

/// A server message with a record of its own, which `fill` sets up.
template <typename Record>
Record Answer(auto&& fill)
{
    Record record;
    fill(record);
    return record;
}

/// Encodes a record and has the client handle the bytes at once, as if the server had sent them. Main thread only.
inline void Deliver(const Data::DataModel& record)
{
    Client::NetworkManager::Receive(record.ToBytes());
}

inline void Deliver(Data::ResponseType type, AnswerFields fields = {})
{
    Deliver(Answer(type, std::move(fields)));
}

}
