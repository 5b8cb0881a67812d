/*
 * Keeps the settings of the wizard's four text steps in a fixed table read by step number, and
 * cleans a typed value without holding any state.
 */
#include "views/screens/signin/SigninSteps.h"

#include <algorithm>
#include <array>

namespace {

// Names take letters (those of the languages the circle speaks included), spaces and
// hyphens; a company takes digits too.
#define SIGNIN_ACCENTED "ÀÁÂÄÆÇÈÉÊËÎÏÒÔÓÖÙÚÛÜàáâäæçèéêëîïòóôõöùúûüŒœ"
constexpr const char* kNameCharacters = "a-zA-Z \\-" SIGNIN_ACCENTED;
constexpr const char* kCompanyCharacters = "a-zA-Z0-9 \\-" SIGNIN_ACCENTED;
#undef SIGNIN_ACCENTED
constexpr const char* kEmailCharacters = "a-z0-9\\-@.";

const std::array<SigninStep, 4> kSteps = {{
    {"signin-company-name", "signin-error-company", rt::SoftKeyboard::Default, kCompanyCharacters, 35},
    {"signin-firstname", "signin-error-firstname", rt::SoftKeyboard::Default, kNameCharacters, 35},
    {"signin-lastname", "signin-error-lastname", rt::SoftKeyboard::Default, kNameCharacters, 35},
    {"signin-email", "signin-error-email", rt::SoftKeyboard::Email, kEmailCharacters, 55},
}};

bool isWhiteSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f' || c == '\v';
}

}  // namespace

const SigninStep& SigninStep::of(int step)
{
    // Step 2 reads row 0 and step 5 row 3; a number outside that range takes the nearest row, so
    // step 1 gets the company's settings.
    const int index = std::clamp(step, FIRST_TEXT_STEP, LAST_STEP) - FIRST_TEXT_STEP;
    return kSteps[static_cast<std::size_t>(index)];
}

std::string cleanSigninText(std::string text)
{
    // One space goes per pass and the search starts over, so three spaces in a row need two
    // passes.
    for (std::size_t pair = text.find("  "); pair != std::string::npos; pair = text.find("  "))
        text.erase(pair, 1);
    const auto first = std::find_if_not(text.begin(), text.end(), isWhiteSpace);
    // For a text of white space alone, last falls at the beginning and first at the end, so the
    // test below gives an empty string.
    const auto last = std::find_if_not(text.rbegin(), text.rend(), isWhiteSpace).base();
    return first < last ? std::string(first, last) : std::string();
}
