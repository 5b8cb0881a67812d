#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rt {

enum class TextAlign { Left, Center, Right, Justify };

// The look of a run of text. Sizes and spacings are in the field's own units
// (pixels when unscaled).
struct TextFormat {
    // A family name; "Verdana" falls back to "DejaVu Sans" and any other missing
    // family to "Open Sans". A trailing " Bold" ("Open Sans Bold") asks for bold.
    std::string font = "Open Sans";
    double size = 12;
    std::uint32_t color = 0x000000;  // 0xRRGGBB
    bool bold = false;
    bool italic = false;
    bool underline = false;
    TextAlign align = TextAlign::Left;
    double leading = 0;        // extra space between lines
    double letterSpacing = 0;  // extra space after each character

    bool operator==(const TextFormat&) const = default;
};

// "left", "center" (or "centre"), "right", "justify", case-insensitive; also the
// SVG words "start", "middle" and "end". Nothing for any other word.
std::optional<TextAlign> textAlignNamed(std::string_view name);

}  // namespace rt
