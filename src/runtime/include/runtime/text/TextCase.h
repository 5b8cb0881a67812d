#pragma once

#include <string>
#include <string_view>

namespace rt {

// UTF-8 text in capitals or in small letters, by the Unicode rules: "Vérifier"
// becomes "VÉRIFIER". Titles and buttons show their labels upper-cased.
std::string upperCase(std::string_view text);
std::string lowerCase(std::string_view text);

}  // namespace rt
