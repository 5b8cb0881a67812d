#pragma once

#include "runtime/core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// The record the product form edits and posts, and its rules: the new product's
// values, the numbers and the description as typed, the switches' flags, and the
// posted body.
namespace ProductRecord {

inline constexpr int MAX_LABEL_CHARS = 25;
inline constexpr int MAX_DESCRIPTION_CHARS = 500;
// Nine digits always fit a signed 32-bit number; the dialogs stop there.
inline constexpr int MAX_NUMBER_DIGITS = 9;

// The new product: label and description empty, points and stars "0", the four flags 0.
rt::Record fresh();

// Typed points or stars, trimmed: the empty text is 0; nothing for a text that is not
// a whole number from 0 to 2^31 - 1, which is refused rather than wrapped.
std::optional<std::int32_t> typedNumber(const std::string& typed);
// A record's points or stars at validation: a number loses its fraction, a numeric text
// is read; anything else, and any value of 0 or less, is 0.
std::int32_t postedNumber(const rt::Record& record, const char* key);

// A typed description on one line: CR and LF become spaces, runs of spaces one space,
// trimmed at both ends.
std::string oneLine(const std::string& typed);

// A flag as a switch reads it: 1 when it is 1 or "1" (or true), 0 otherwise, absent included.
int flag(const rt::Record& record, const char* key);
// The flag after a tap: 1 when it was 0 (loosely: "0" too), 0 otherwise, an absent flag included.
int toggled(const rt::Record& record, const char* key);

// The posted body: the record with points and stars as numbers, `destList` (the teams'
// tokens in order), `circle_token`, `team_token` and `tlOnly` set.
rt::Record body(rt::Record record, const std::vector<std::string>& teams, const std::string& circleToken,
                const std::string& teamToken);

}  // namespace ProductRecord
