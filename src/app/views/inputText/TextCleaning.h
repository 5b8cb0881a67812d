#pragma once

#include <string>
#include <string_view>

// How the text-entry dialog cleans what is typed into it, and how it counts: in
// UTF-16 units, as phones count a field's characters (an emoji counts two). Texts
// are UTF-8.
class TextCleaning {
public:
    TextCleaning() = delete;

    static int utf16Length(std::string_view text);
    // The longest start of `text` of at most `units` UTF-16 units that ends on a
    // whole character: a character that would not fit goes whole.
    static std::string cutToUnits(std::string_view text, int units);
    // Every line break becomes a space, every run of spaces one space, and the text
    // is cut to `units` (see cutToUnits).
    static std::string clean(std::string_view text, int units);
    // Without the spaces, tabs and line breaks at either end.
    static std::string trimmed(std::string_view text);
};
