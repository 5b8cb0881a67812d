#pragma once

#include "runtime/input/NativeTextField.h"

#include <string>

// The text steps of the sign-up wizard (2 company, 3 first name, 4 last name,
// 5 e-mail): what each asks for and what its entry takes.
struct SigninStep {
    const char* titleLabel;
    const char* emptyErrorLabel;  // the toast of an empty (or, for the e-mail, invalid) value
    rt::SoftKeyboard keyboard;
    const char* allowed;  // the entry's character filter
    int maxChars;

    static constexpr int FIRST_TEXT_STEP = 2;
    static constexpr int LAST_STEP = 5;

    // The settings of a text step (2 to 5).
    static const SigninStep& of(int step);
};

// The value the wizard keeps of a typed text: each run of two spaces halved until
// none is left, then white space trimmed at both ends.
std::string cleanSigninText(std::string text);
