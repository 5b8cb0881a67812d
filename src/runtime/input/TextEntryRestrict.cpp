/*
 * Parses a pattern of characters and ranges into an ordered list, then tests characters against
 * it. The last matching range decides: with "A-Z^Q", Q matches both entries and is refused.
 */
#include "runtime/input/TextEntryRestrict.h"

#include <QList>
#include <QString>

namespace rt {

TextEntryRestrict::TextEntryRestrict(std::string_view pattern) : pattern_(pattern)
{
    const auto chars = QString::fromUtf8(pattern.data(), static_cast<qsizetype>(pattern.size())).toUcs4();
    if (chars.isEmpty())
        return;
    // A leading '^' accepts whatever no range matches, and the loop then flips `taking`, so "^0-9"
    // refuses only digits.
    takenByDefault_ = chars.front() == U'^';
    bool taking = true;
    for (qsizetype i = 0; i < chars.size(); ++i) {
        char32_t c = chars[i];
        if (c == U'^') {
            taking = !taking;
            continue;
        }
        if (c == U'\\' && i + 1 < chars.size())
            c = chars[++i];
        char32_t last = c;
        // A '-' with nothing after it is an ordinary character.
        if (i + 2 < chars.size() && chars[i + 1] == U'-') {
            i += 2;
            last = chars[i] == U'\\' && i + 1 < chars.size() ? chars[++i] : chars[i];
        }
        ranges_.push_back({c, last, taking});
    }
}

bool TextEntryRestrict::accepts(char32_t c) const
{
    bool taken = takenByDefault_;
    for (const auto& range : ranges_)
        if (c >= range.first && c <= range.last)
            taken = range.taken;
    return taken;
}

}  // namespace rt
