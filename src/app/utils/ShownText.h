#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

// Texts that the screens join from a member's fields.
namespace ShownText {

// The motto between double quotes, or nothing at all for a member who has written
// none (white space only counts as none): no lone pair of quotes shows.
std::string quotedMotto(const std::string& motto);

// The pieces one after another. Where an empty piece brings two blanks side by side
// at a join, one of them goes: "J", ". ", "", " - ", "Lille" gives "J. - Lille".
// Blanks inside a piece stay as they are.
std::string joined(std::initializer_list<std::string_view> pieces);

}  // namespace ShownText
