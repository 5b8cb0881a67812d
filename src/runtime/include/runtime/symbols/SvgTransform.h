#pragma once

#include "runtime/base/Geometry.h"

#include <optional>
#include <string_view>

namespace rt {

// An SVG transform list ("translate(10 20) scale(2)"; also matrix, rotate with or
// without a centre, skewX and skewY), or nothing when it does not parse. An empty
// list is the identity.
std::optional<Matrix> parseSvgTransform(std::string_view text);

}  // namespace rt
