#pragma once

#include "runtime/core/Record.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The signed-in user's record as the store keeps it under "user", read with the
// app's conversions. Anything but a record (nothing stored, a damaged value) reads
// as a record without fields.
// A whole text that is one decimal number, blanks around it and a leading "+" allowed;
// nothing for any other text. The reading of numeric texts that `integer` applies.
std::optional<double> numberInText(std::string_view text);
// `value` cut to a whole number, stopping at the ends of the 32-bit range; 0 for NaN.
// How a number read from a reply becomes an integer without undefined behaviour.
std::int32_t clampedInteger(double value);

class UserRecord {
public:
    explicit UserRecord(std::optional<rt::Record> data);

    // True when a record is held.
    bool exists() const { return exists_; }
    const rt::Record& data() const { return data_; }

    // The field as text (a number 120 reads "120"); nothing when missing or null.
    std::optional<std::string> text(std::string_view key) const;
    // The field as a 32-bit integer: a numeric text reads as its number, a fraction is
    // cut off, values beyond the range stop at its ends; 0 when missing, null or not
    // a number.
    std::int32_t integer(std::string_view key) const;
    // First character of the first name, ". ", then the last name; the last name
    // alone when there is no first name.
    std::string name() const;

private:
    bool exists_;
    rt::Record data_;
};
