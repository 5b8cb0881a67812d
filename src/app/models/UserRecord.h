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

// True for the four role codes of a stored record: "dc", "tl", "grp", "ceo".
bool isRoleCode(std::string_view role);

// The first field of a user record as the server sends it that the app can't use, or
// nothing when it may be stored: the token a non-empty text, the role a role code,
// the language (when given) "fr", "nl" or "en", every other text field a text or a
// number, every integer field a number, a Boolean or a numeric text; any field may be
// missing or null but the token and the role. Only the key is given, never a value.
std::optional<std::string> unusableUserField(const rt::Record& user);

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
