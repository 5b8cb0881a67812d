/*
 * Converts between plain strings and styled text, a list of paragraphs that each hold formatted
 * runs, and derives one-line or uniformly formatted copies. Line breaks are not stored:
 * styledPlainText cuts paragraphs at them and plainText puts one line feed between paragraphs.
 */
#include "runtime/text/StyledText.h"

namespace rt {

StyledText styledPlainText(std::string_view text, const TextFormat& format)
{
    StyledText result(1, TextParagraph{format, {}});
    std::string line;
    auto closeLine = [&] {
        if (!line.empty())
            result.back().runs.push_back({std::move(line), format});
        line.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\n' && c != '\r') {
            line.push_back(c);
            continue;
        }
        // A CR LF pair is one break, so "a\r\nb" gives two paragraphs, not three.
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        closeLine();
        result.push_back({format, {}});
    }
    closeLine();
    return result;
}

std::string plainText(const StyledText& text)
{
    std::string result;
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (p > 0)
            result.push_back('\n');
        for (const auto& run : text[p].runs)
            result += run.text;
    }
    return result;
}

StyledText joinedOnOneLine(const StyledText& text)
{
    if (text.empty())
        return text;
    TextParagraph line{text.front().format, {}};
    for (std::size_t p = 0; p < text.size(); ++p) {
        if (p > 0) {
            // With no run yet, the space takes the format of the paragraph about to be joined. The
            // braced run below copies the format before push_back can move the runs this reference
            // points into.
            const TextFormat& spaceFormat = line.runs.empty() ? text[p].format : line.runs.back().format;
            line.runs.push_back({" ", spaceFormat});
        }
        line.runs.insert(line.runs.end(), text[p].runs.begin(), text[p].runs.end());
    }
    return {std::move(line)};
}

StyledText withFormat(const StyledText& text, const TextFormat& format)
{
    StyledText result = text;
    for (auto& paragraph : result) {
        paragraph.format = format;
        for (auto& run : paragraph.runs)
            run.format = format;
    }
    return result;
}

}  // namespace rt
