#pragma once

#include <string_view>

// The e-mail syntax test of the sign-up and user-creation forms.
class CheckMail {
public:
    // True when the whole text is an address: an ASCII letter, one or more word
    // characters, dots or hyphens, "@", a domain with a dot, two letters at the end.
    // One pass over the text, whatever its length.
    static bool checkMail(std::string_view text);

private:
    CheckMail() = default;
};
