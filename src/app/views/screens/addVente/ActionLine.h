#pragma once

#include "utils/LocalDateTime.h"

#include "runtime/core/Record.h"

#include <string>
#include <string_view>

// The line in progress of the add-action form (a copy of the picked product with
// the form's keys) and the rules the form applies to it. Numbers in a line may be
// numbers or numeric text, as the server sends them and as the entries type them.
namespace ActionLine {

// The keys the form sets.
inline constexpr const char* QUANTITY = "quantity";
inline constexpr const char* REMISE = "remise";
inline constexpr const char* PICT_TOKEN = "pict_token";
inline constexpr const char* DESCRIPTION = "description";
inline constexpr const char* PRIX_TOTAL = "prix_total";
inline constexpr const char* POINTS_TOTAL = "points_total";
inline constexpr const char* ID = "id";
inline constexpr const char* NO_PICTURE = "none";

// The longest quantity kept, in digits: the totals stay finite (a million units
// at the dearest price is far from the limits of a double).
inline constexpr std::size_t MAX_QUANTITY_DIGITS = 6;
inline constexpr int MAX_COMMENT_LENGTH = 500;

// A new line for `product`: every key of the product, then quantity 0, remise 0,
// pict_token "none" and an empty description.
rt::Record fromProduct(const rt::Record& product);

// A field read as a number: a number as it is, a numeric text as its number, the
// empty text, anything else or a missing field as 0.
double numberOf(const rt::Record& line, const char* key);

enum class Check { Ok, PhotoMissing, NoQuantity };
// Photo first (required by the product and not taken), then the quantity (0 as a
// number, "" or only zeros).
Check check(const rt::Record& line);

// Sets prix_total and points_total: price (points) x quantity / 100 x factor, left to
// right in double, where factor = 100 - discount, cut to a whole number.
void computeTotals(rt::Record& line);

// A typed quantity cut to MAX_QUANTITY_DIGITS.
std::string cappedQuantity(std::string_view typed);
// Line breaks become blanks, runs of blanks one blank, no blank at either end.
std::string normalisedComment(std::string_view typed);

// "YYYY-MM-DD HH:MM:SS".
std::string dateText(const LocalDateTime& date);

}  // namespace ActionLine
