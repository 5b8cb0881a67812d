#include "toolkit/utils/CheckMail.h"

#include <regex>
#include <string>

bool CheckMail::checkMail(std::string_view text)
{
    // \w spelled out: std::regex's \w may follow the locale, the pattern is ASCII only.
    static const std::regex pattern(
        "[a-z][a-z0-9_.-]+@[a-z0-9_][a-z0-9_.-]+\\.[a-z0-9_.-]*[a-z][a-z]",
        std::regex::ECMAScript | std::regex::icase);
    // regex_match takes the whole text: nothing before or after, not even a line break.
    return std::regex_match(std::string(text), pattern);
}
