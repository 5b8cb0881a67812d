#pragma once

#include <string>
#include <vector>

namespace rt {

// Paths of the picture files (PNG, JPEG, WebP, GIF, BMP by their suffix, in any
// case) directly in `folder`, sorted by name; empty when the folder is missing.
std::vector<std::string> pictureFiles(const std::string& folder);

}  // namespace rt
