#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

// `text` (any bytes, UTF-8 for text) with every byte outside the unreserved set of
// RFC 3986 (A-Z a-z 0-9 - . _ ~) written as %XX in upper-case hex: "+" gives "%2B",
// a space "%20", "é" "%C3%A9".
std::string percentEncode(std::string_view text);

// "key=value" pairs joined by "&", keys and values percent-encoded, in the given order.
std::string formEncode(const std::vector<std::pair<std::string, std::string>>& fields);

}  // namespace rt
