/*
 * Builds texts from fields that may be empty, leaving no stray quotes or doubled blanks.
 */
#include "utils/ShownText.h"

namespace ShownText {

std::string quotedMotto(const std::string& motto)
{
    if (motto.find_first_not_of(" \t\r\n") == std::string::npos)
        return "";
    return "\"" + motto + "\"";
}

std::string joined(std::initializer_list<std::string_view> pieces)
{
    std::string text;
    for (std::string_view piece : pieces) {
        // An empty piece leaves the blank before it last in `text`, so the test reaches across it;
        // back() needs a non-empty text.
        if (!text.empty() && text.back() == ' ' && piece.starts_with(' '))
            piece.remove_prefix(1);
        text += piece;
    }
    return text;
}

}  // namespace ShownText
