#pragma once

#include "runtime/core/Record.h"

#include <string>

// How the product lists read a product record: its texts as a row shows them and its
// flags, which the server may send as numbers or as numeric texts.
namespace productFields {

// A description this long or longer gets the more mark and opens in the comment viewer.
inline constexpr int LONG_DESCRIPTION = 50;

// The field compared loosely with `value`: a number or a numeric text of that value (the
// empty text counting as 0). False when the field is absent or null.
bool looselyEquals(const rt::Record& product, const char* key, double value);

std::string label(const rt::Record& product);
std::string description(const rt::Record& product);
bool hasLongDescription(const rt::Record& product);
std::string token(const rt::Record& product);
// The points directly followed by the label "pointsabrev_tmpl".
std::string pointsText(const rt::Record& product);
// The stars and the label "stars_tmpl"; empty for no stars (0 or the empty text, or a
// missing field) or while the circle does not use stars.
std::string starsText(const rt::Record& product);

}  // namespace productFields
