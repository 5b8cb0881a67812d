#include "views/textFieldTool/CutWithEllipsis.h"

#include <cstddef>
#include <vector>

namespace {

constexpr const char* kEllipsis = "\xE2\x80\xA6";  // U+2026

bool isBlank(char c)
{
    return c == ' ' || c == '\n';
}

// The longest of the cuts (lengths of `text`, growing) whose prefix fits with its
// ellipsis, found by halving since the shown depth only grows with the prefix; 0
// when none does.
std::size_t longestFitting(rt::TextField& field, const std::string& text, const std::vector<std::size_t>& cuts,
                           double maxHeight)
{
    std::size_t low = 0, high = cuts.size();
    while (low < high) {
        const std::size_t middle = (low + high + 1) / 2;
        field.setText(text.substr(0, cuts[middle - 1]) + kEllipsis);
        if (field.textHeight() <= maxHeight - 2 * rt::TextField::kGutter)
            low = middle;
        else
            high = middle - 1;
    }
    return low == 0 ? 0 : cuts[low - 1];
}

}  // namespace

void cutWithEllipsis(rt::TextField& field, const std::string& text, double maxHeight)
{
    field.setText(text);
    if (field.textHeight() <= maxHeight - 2 * rt::TextField::kGutter)
        return;
    // A cut falls after a word; a first word too long for the field is cut between
    // two characters instead.
    std::vector<std::size_t> wordEnds, characterEnds;
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (isBlank(text[i]) && !isBlank(text[i - 1]))
            wordEnds.push_back(i);
        if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80)
            characterEnds.push_back(i);
    }
    std::size_t cut = longestFitting(field, text, wordEnds, maxHeight);
    if (cut == 0)
        cut = longestFitting(field, text, characterEnds, maxHeight);
    field.setText(text.substr(0, cut) + kEllipsis);
}
