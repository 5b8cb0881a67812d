#pragma once

#include <string>
#include <string_view>

namespace rt {

// Digests of `bytes` as lower-case hexadecimal (64 and 40 characters).
std::string sha256Hex(std::string_view bytes);
std::string sha1Hex(std::string_view bytes);

}  // namespace rt
