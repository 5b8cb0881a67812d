#pragma once

#include <nlohmann/json.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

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

// The kinds of value a reader asks of a field.
enum class Shape { Object, Array, Text, Number, Boolean };

// Whether `value` is of `shape` (a Number is any integer or real).
bool hasShape(const Record& value, Shape shape);

// The field `key` of `record` when `record` is an object and that field is of `shape`,
// else nullptr. Readers of replies and stored records take their fields through it, so
// that a record of another shape gives nothing rather than an exception halfway through.
const Record* fieldOf(const Record& record, std::string_view key, Shape shape);

// The records that the field `key` of `record` holds: the objects of an array in
// their order, or the object values of an object keyed by token in its key order.
// What is not an object is skipped; a missing field, or one of another shape, gives
// none. Pointers into `record`: valid while it lives unchanged.
std::vector<const Record*> recordsOf(const Record& record, std::string_view key);

// Deepest nesting of arrays and objects that parseRecord reads. Records of the server
// and of the store nest a few levels, and copying or writing out a record recurses
// once per level: a cap keeps hostile input from overflowing the stack.
inline constexpr std::size_t MAX_RECORD_DEPTH = 64;

struct ParsedRecord {
    // Nothing when the text is not one JSON value, all of it, within the depth cap.
    std::optional<Record> record;
    // Why there is none: the text nests deeper than MAX_RECORD_DEPTH.
    bool tooDeep = false;
};

// The whole of `text` as one JSON value. A NUL byte anywhere, anything after the value
// or nesting deeper than MAX_RECORD_DEPTH give nothing; reading stops at the level that
// passes the cap, before any of the record is built.
ParsedRecord parseRecord(std::string_view text);

}  // namespace rt
