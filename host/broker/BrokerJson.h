#pragma once

#include "host/broker/Records.h"

#include <string_view>

/// The JSON of `GameInfo`, `AssetResponse`, and lists of `AssetItem` and `AssetValue`.
namespace Vantrel::BrokerJson
{

/// Throws for a text that is not JSON, or holds a value of the wrong kind. Unknown keys and nulls are ignored.
template <class Record>
Record Parse(std::string_view text);

/// Whether the text ends before its value begins, or inside an object or a list.
bool IsCutOff(std::string_view text);

template <class Record>
std::string Write(const Record& record);

}
