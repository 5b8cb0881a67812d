#pragma once

#include <string>
#include <string_view>

namespace rt {

// An installed font family and whether to draw it bold.
struct FontFace {
    std::string family;
    bool bold = false;

    bool operator==(const FontFace&) const = default;
};

// The face that shows `family`: the family itself when installed; a name ending in
// " Bold" is that family in bold; "Verdana" falls back to "DejaVu Sans"; any other
// missing family to "Open Sans" (logged once per name).
FontFace resolveFontFace(std::string_view family, bool bold);

}  // namespace rt
