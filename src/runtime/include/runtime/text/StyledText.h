#pragma once

#include "runtime/base/TextFormat.h"

#include <string>
#include <string_view>
#include <vector>

namespace rt {

// A piece of text in one format.
struct TextRun {
    std::string text;  // UTF-8, no line breaks
    TextFormat format;

    bool operator==(const TextRun&) const = default;
};

// One line of text up to a line break. `format` gives the paragraph's alignment and
// leading, and the font of the line when it holds no run.
struct TextParagraph {
    TextFormat format;
    std::vector<TextRun> runs;

    bool operator==(const TextParagraph&) const = default;
};

// Text with formats, as fields lay it out: never empty, one paragraph at least.
using StyledText = std::vector<TextParagraph>;

// Plain text in one format; "\n", "\r\n" and "\r" break paragraphs.
StyledText styledPlainText(std::string_view text, const TextFormat& format);

// The text without formats, paragraphs joined by "\n".
std::string plainText(const StyledText& text);

// All paragraphs on one line, each break turned into a space.
StyledText joinedOnOneLine(const StyledText& text);

// Every run and paragraph takes `format`.
StyledText withFormat(const StyledText& text, const TextFormat& format);

}  // namespace rt
