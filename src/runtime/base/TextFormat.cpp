#include "runtime/base/TextFormat.h"

#include <algorithm>
#include <cctype>

namespace rt {

std::optional<TextAlign> textAlignNamed(std::string_view name)
{
    std::string lower(name);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    if (lower == "left" || lower == "start")
        return TextAlign::Left;
    if (lower == "center" || lower == "centre" || lower == "middle")
        return TextAlign::Center;
    if (lower == "right" || lower == "end")
        return TextAlign::Right;
    if (lower == "justify")
        return TextAlign::Justify;
    return std::nullopt;
}

}  // namespace rt
