#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace rt {

// Records that cross components or the server keep their keys in insertion order.
using Record = nlohmann::ordered_json;

// A number as request parameters and labels show it: the shortest text that reads
// back to the same value ("1", "0.5", "-3", "1e+21").
std::string numberText(double value);

// A record's value as text: strings as they are, numbers by `numberText`, booleans
// "true"/"false", null and undefined "". Used wherever the server's loose typing
// (a token that is sometimes a number) meets code that wants text.
std::string toText(const Record& value);

// Whether a value counts as given: anything but null, false, 0, NaN and the empty
// text (the loose test callers apply to optional parameters and checksums).
bool truthy(const Record& value);

// The field `key` of `record` when it is there (null counts as there), else nothing.
// A missing key is "undefined", distinct from null.
std::optional<Record> field(const Record& record, std::string_view key);

}  // namespace rt
