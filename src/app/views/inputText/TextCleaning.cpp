/*
 * Cleans typed text and measures it in UTF-16 units by walking UTF-8 bytes, without converting the
 * string. Lengths come from each sequence's first byte alone; continuation bytes are not checked.
 */
#include "views/inputText/TextCleaning.h"

namespace {

// The length in bytes of the UTF-8 sequence that `lead` begins (1 for a stray byte).
std::size_t sequenceLength(unsigned char lead)
{
    // Tested from the highest range down: 0xC3 gives 2 and 0x61 gives 1, as does a continuation
    // byte met on its own.
    if (lead >= 0xF0)
        return 4;
    if (lead >= 0xE0)
        return 3;
    if (lead >= 0xC0)
        return 2;
    return 1;
}

// Four-byte sequences lie outside the basic plane: two UTF-16 units.
int unitsOf(std::size_t sequence)
{
    return sequence == 4 ? 2 : 1;
}

}  // namespace

int TextCleaning::utf16Length(std::string_view text)
{
    int units = 0;
    // "a", "é" and an emoji make 1 + 1 + 2 = 4 units from 7 bytes.
    for (std::size_t at = 0; at < text.size(); at += sequenceLength(static_cast<unsigned char>(text[at])))
        units += unitsOf(sequenceLength(static_cast<unsigned char>(text[at])));
    return units;
}

std::string TextCleaning::cutToUnits(std::string_view text, int units)
{
    std::size_t at = 0;
    int counted = 0;
    while (at < text.size()) {
        const std::size_t sequence = sequenceLength(static_cast<unsigned char>(text[at]));
        // With a limit of 5, "abcd" and an emoji stop at "abcd", as the emoji would make 6.
        if (counted + unitsOf(sequence) > units)
            break;
        counted += unitsOf(sequence);
        at += sequence;
    }
    // A sequence broken off at the end of the text can carry `at` past it.
    return std::string(text.substr(0, std::min(at, text.size())));
}

std::string TextCleaning::clean(std::string_view text, int units)
{
    std::string cleaned;
    cleaned.reserve(text.size());
    for (const char c : text) {
        const char shown = c == '\r' || c == '\n' ? ' ' : c;
        // "a\r\nb" becomes "a b". Tabs are kept as they are.
        if (shown == ' ' && !cleaned.empty() && cleaned.back() == ' ')
            continue;
        cleaned += shown;
    }
    // Cut last, so that dropped spaces do not use up the limit.
    return cutToUnits(cleaned, units);
}

std::string TextCleaning::trimmed(std::string_view text)
{
    constexpr std::string_view blanks = " \t\r\n\v\f";
    const auto first = text.find_first_not_of(blanks);
    if (first == std::string_view::npos)
        return {};
    // The last position exists because a first one was found: for "  ab " they are 3 and 2, so two
    // characters are kept.
    return std::string(text.substr(first, text.find_last_not_of(blanks) - first + 1));
}
