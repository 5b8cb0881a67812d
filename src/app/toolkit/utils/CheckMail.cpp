#include "toolkit/utils/CheckMail.h"

#include <algorithm>
#include <string_view>

namespace {

bool isLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// \w of the pattern: ASCII only, whatever the locale.
bool isWord(char c)
{
    return isLetter(c) || (c >= '0' && c <= '9') || c == '_';
}

bool isWordDotOrHyphen(char c)
{
    return isWord(c) || c == '.' || c == '-';
}

}  // namespace

// The pattern "^[a-z][\w.-]+@\w[\w.-]+\.[\w.-]*[a-z][a-z]$", ignoring case, tested in
// one pass with no backtracking, so that no length of text can exhaust the stack.
// No class of the pattern holds "@": the first "@" is the only one. After it, every
// character is a word character, dot or hyphen, and the pattern's own dot may be any
// dot with at least two characters before it and two after it.
bool CheckMail::checkMail(std::string_view text)
{
    const std::size_t at = text.find('@');
    if (at == std::string_view::npos || at < 2 || !isLetter(text[0]))
        return false;
    const std::string_view local = text.substr(1, at - 1);
    const std::string_view domain = text.substr(at + 1);
    if (!std::all_of(local.begin(), local.end(), isWordDotOrHyphen) || domain.size() < 5 || !isWord(domain[0]) ||
        !std::all_of(domain.begin(), domain.end(), isWordDotOrHyphen))
        return false;
    const std::size_t n = domain.size();
    if (!isLetter(domain[n - 1]) || !isLetter(domain[n - 2]))
        return false;
    const std::string_view dotZone = domain.substr(2, n - 4);  // positions 2 .. n-3
    return dotZone.find('.') != std::string_view::npos;
}
