#pragma once

#include <string>
#include <string_view>

// A class takes part by listing its keys once, a derived class after its base's:
//
//     static void Fields(auto& self, auto&& field) { field("Id", self.Id); }
//
// An optional second list, `DerivedFields`, is read when present and never written. Both functions below are defined
// in "data/json/JsonMapping.h", which one source file per type includes to instantiate them.

namespace Vantrel::Data
{

/// Maps the text onto a new `T`. An absent key keeps its default, an object replaces its part whole and an unknown
/// key is ignored. `null` leaves a task absent, a text or list empty and a part at its defaults; a list of records
/// drops it. Malformed text, a value of the wrong kind and a number outside its field's range throw an error that
/// names the path and never quotes the text.
template <typename T>
T FromJson(std::string_view text);

/// The stored fields as compact JSON. Throws for a number that is not finite.
template <typename T>
std::string ToJson(const T& value);

}
