/*
 * Reads a small subset of HTML into styled paragraphs, and escapes plain text for the opposite
 * direction. One reader makes a single pass over the input: markup changes the format stack or the
 * paragraph state, and other characters become text in the format then on top of the stack. The
 * result is a list of paragraphs, each holding runs of text with one format. Malformed input is
 * not an error: unknown tags are dropped, and a '<' or '&' that starts nothing recognisable stays
 * as text.
 */
#include "runtime/text/HtmlText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <optional>

namespace rt {
namespace {

std::string lowered(std::string_view s)
{
    std::string out(s);
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
    return out;
}

bool isSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

// Values beyond Unicode and surrogate halves become U+FFFD. Otherwise the lead byte tells the
// length and each later byte carries six bits: U+00E9 is written as C3 A9.
void appendUtf8(std::string& out, char32_t cp)
{
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
        cp = 0xFFFD;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The character an entity body ("amp", "#233", "#xE9") stands for.
std::optional<char32_t> entityValue(std::string_view body)
{
    static const std::map<std::string, char32_t, std::less<>> named = {
        {"amp", U'&'}, {"lt", U'<'}, {"gt", U'>'}, {"quot", U'"'}, {"apos", U'\''}, {"nbsp", U'\u00A0'}};
    if (body.size() > 1 && body[0] == '#') {
        const bool hex = body[1] == 'x' || body[1] == 'X';
        const std::string_view digits = body.substr(hex ? 2 : 1);
        std::uint32_t value = 0;
        auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, hex ? 16 : 10);
        // The whole body must be digits: "#x" and "#12a" fail, and so does a number too large for
        // 32 bits.
        if (ec != std::errc() || end != digits.data() + digits.size() || digits.empty())
            return std::nullopt;
        return static_cast<char32_t>(value);
    }
    const auto found = named.find(lowered(body));
    if (found == named.end())
        return std::nullopt;
    return found->second;
}

std::optional<std::uint32_t> htmlColor(std::string_view value)
{
    if (value.empty() || value[0] != '#')
        return std::nullopt;
    std::string digits(value.substr(1));
    // The short form doubles each digit: "#f80" becomes "ff8800".
    if (digits.size() == 3)
        digits = {digits[0], digits[0], digits[1], digits[1], digits[2], digits[2]};
    std::uint32_t rgb = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), rgb, 16);
    if (digits.size() != 6 || ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    return rgb;
}

// "20" sets the size, "+2" and "-2" change the current one.
std::optional<double> htmlFontSize(std::string_view value, double current)
{
    if (value.empty())
        return std::nullopt;
    const bool relative = value[0] == '+' || value[0] == '-';
    const std::string_view digits = value.substr(relative ? 1 : 0);
    double size = 0;
    auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), size);
    if (ec != std::errc() || end != digits.data() + digits.size())
        return std::nullopt;
    if (relative)
        size = value[0] == '+' ? current + size : current - size;
    // A relative step may reach zero or below, as "-20" does at size 12; that gives no value, and
    // the current size stays.
    return size > 0 ? std::optional(size) : std::nullopt;
}

struct Tag {
    std::string name;  // lower case
    bool closing = false;
    std::map<std::string, std::string> attributes;  // lower-case names
};

// Holds a view of the text and a reference to the base format, so both must outlive the reader.
// pos_ is the shared read position: readMarkup() either moves it past what it consumed or returns
// false with it unchanged.
class HtmlReader {
public:
    HtmlReader(std::string_view html, const TextFormat& base) : html_(html), base_(base), paragraphAlign_(base.align)
    {
        // One paragraph exists from the start, so text_.back() is valid throughout, and empty
        // input yields one empty paragraph.
        text_.push_back({base, {}});
    }

    StyledText read()
    {
        while (pos_ < html_.size()) {
            const char c = html_[pos_];
            if (c == '<' && readMarkup())
                continue;
            if (c == '&') {
                readEntity();
            } else if (c == '\n' || c == '\r') {
                if (c == '\r' && pos_ + 1 < html_.size() && html_[pos_ + 1] == '\n')
                    ++pos_;
                ++pos_;
                breakPending_ = false;  // "</p>" then a source line break: one break
                breakLine();
            } else {
                // Bytes go in one at a time; a multi-byte UTF-8 character stays whole because
                // addText() extends the current run while the format is the same.
                addText(std::string_view(&html_[pos_], 1));
                ++pos_;
            }
        }
        return std::move(text_);
    }

private:
    const TextFormat& format() const { return formats_.empty() ? base_ : formats_.back().second; }

    void addText(std::string_view s)
    {
        // Must come before text_.back() is taken, since a waiting break adds a new paragraph.
        takePendingBreak();
        auto& runs = text_.back().runs;
        if (runs.empty() || runs.back().format != format())
            runs.push_back({std::string(s), format()});
        else
            runs.back().text += s;
    }

    void breakLine()
    {
        // The paragraph keeps the format in force at the break, so a line without runs still has
        // one; its alignment comes from the paragraph state, not from the format stack.
        TextFormat paragraph = format();
        paragraph.align = paragraphAlign_;
        text_.push_back({paragraph, {}});
    }

    void readEntity()
    {
        const std::size_t semicolon = html_.find(';', pos_);
        // The limit allows a body of up to nine characters, enough for "#x10FFFF", so a stray '&'
        // does not pair with a distant semicolon.
        if (semicolon != std::string_view::npos && semicolon - pos_ <= 10) {
            if (auto cp = entityValue(html_.substr(pos_ + 1, semicolon - pos_ - 1))) {
                std::string utf8;
                appendUtf8(utf8, *cp);
                addText(utf8);
                pos_ = semicolon + 1;
                return;
            }
        }
        addText("&");
        ++pos_;
    }

    // At a '<': reads a tag, comment or declaration and returns true, or returns
    // false when what follows is not markup (the '<' is then text).
    bool readMarkup()
    {
        const std::string_view rest = html_.substr(pos_);
        // Comments are tested before other declarations because they may contain '>'; an
        // unfinished one swallows the rest of the input.
        if (rest.substr(0, 4) == "<!--") {
            const std::size_t end = html_.find("-->", pos_ + 4);
            pos_ = end == std::string_view::npos ? html_.size() : end + 3;
            return true;
        }
        if (rest.size() < 2)
            return false;
        const char next = rest[1];
        if (next == '!' || next == '?') {
            const std::size_t end = html_.find('>', pos_);
            pos_ = end == std::string_view::npos ? html_.size() : end + 1;
            return true;
        }
        if (!std::isalpha(static_cast<unsigned char>(next)) && next != '/')
            return false;
        const auto tag = readTag();
        if (!tag)
            return false;
        apply(*tag);
        return true;
    }

    // Scans with a local position and sets pos_ only on success, so a failed tag leaves the '<' to
    // be read as text.
    std::optional<Tag> readTag()
    {
        std::size_t at = pos_ + 1;
        Tag tag;
        if (html_[at] == '/') {
            tag.closing = true;
            ++at;
        }
        const std::size_t nameStart = at;
        while (at < html_.size() && (std::isalnum(static_cast<unsigned char>(html_[at])) || html_[at] == '-'))
            ++at;
        if (at == nameStart)
            return std::nullopt;
        tag.name = lowered(html_.substr(nameStart, at - nameStart));
        while (at < html_.size() && html_[at] != '>') {
            if (isSpace(html_[at]) || html_[at] == '/') {
                ++at;
                continue;
            }
            // The name is empty when a stray '=' stands here; the '=' is consumed below, so the
            // loop still moves on.
            const std::size_t attrStart = at;
            while (at < html_.size() && !isSpace(html_[at]) && html_[at] != '=' && html_[at] != '>' && html_[at] != '/')
                ++at;
            std::string name = lowered(html_.substr(attrStart, at - attrStart));
            std::string value;
            while (at < html_.size() && isSpace(html_[at]))
                ++at;
            if (at < html_.size() && html_[at] == '=') {
                ++at;
                while (at < html_.size() && isSpace(html_[at]))
                    ++at;
                if (at < html_.size() && (html_[at] == '"' || html_[at] == '\'')) {
                    const char quote = html_[at++];
                    const std::size_t end = html_.find(quote, at);
                    if (end == std::string_view::npos)
                        return std::nullopt;
                    value = html_.substr(at, end - at);
                    at = end + 1;
                } else {
                    const std::size_t valueStart = at;
                    while (at < html_.size() && !isSpace(html_[at]) && html_[at] != '>')
                        ++at;
                    value = html_.substr(valueStart, at - valueStart);
                }
            }
            // When an attribute is repeated, emplace() keeps the first value.
            tag.attributes.emplace(std::move(name), std::move(value));
        }
        if (at >= html_.size())
            return std::nullopt;  // no closing '>': the rest is text
        pos_ = at + 1;
        return tag;
    }

    void apply(const Tag& tag)
    {
        if (tag.closing) {
            close(tag.name);
            return;
        }
        if (tag.name == "script" || tag.name == "style") {
            skipContentOf(tag.name);
        } else if (tag.name == "br") {
            takePendingBreak();
            breakLine();
        } else if (tag.name == "p") {
            openParagraph(tag);
        } else if (tag.name == "b" || tag.name == "i" || tag.name == "u" || tag.name == "font") {
            // Stores the full resulting format, not the difference, so removing entries is enough
            // to bring back the outer one.
            formats_.emplace_back(tag.name, formatOf(tag));
        }
    }

    // Starts from the current format, so nested tags add up: size "+2" inside another "+2" on a
    // base of 12 gives 16.
    TextFormat formatOf(const Tag& tag) const
    {
        TextFormat f = format();
        if (tag.name == "b")
            f.bold = true;
        else if (tag.name == "i")
            f.italic = true;
        else if (tag.name == "u")
            f.underline = true;
        // A missing attribute reads as empty, which the colour, size and face checks below all
        // take as not given.
        auto attribute = [&](const char* name) -> std::string_view {
            const auto found = tag.attributes.find(name);
            return found == tag.attributes.end() ? std::string_view() : std::string_view(found->second);
        };
        if (tag.name == "font") {
            if (auto color = htmlColor(attribute("color")))
                f.color = *color;
            if (auto size = htmlFontSize(attribute("size"), f.size))
                f.size = *size;
            if (!attribute("face").empty())
                f.font = attribute("face");
        }
        return f;
    }

    // Starts a new line only when the last paragraph has text or a closed one is waiting;
    // otherwise the empty paragraph is reused and just gets the alignment. Closing one paragraph
    // and opening the next therefore makes one break, not two.
    void openParagraph(const Tag& tag)
    {
        const auto align = tag.attributes.find("align");
        const auto named = align == tag.attributes.end() ? std::nullopt : textAlignNamed(align->second);
        paragraphAlign_ = named.value_or(base_.align);
        if (breakPending_ || !text_.back().runs.empty()) {
            breakPending_ = false;
            breakLine();
        } else {
            text_.back().format.align = paragraphAlign_;
        }
    }

    // A break that a closed paragraph left waiting takes effect before more text.
    void takePendingBreak()
    {
        if (breakPending_) {
            breakPending_ = false;
            breakLine();
        }
    }

    void close(const std::string& name)
    {
        if (name == "p") {
            // Deferred so that a closing tag at the end of the input leaves no empty last line.
            breakPending_ = true;
            paragraphAlign_ = base_.align;
            return;
        }
        // Searches from the innermost tag outwards and also drops what was opened inside the
        // match: closing b while i is open within it ends both. A name that is not open changes
        // nothing.
        for (auto it = formats_.rbegin(); it != formats_.rend(); ++it) {
            if (it->first == name) {
                // A reverse iterator's base() points one past its entry, so std::next(it).base()
                // is the forward iterator to the entry itself.
                formats_.erase(std::next(it).base(), formats_.end());
                return;
            }
        }
    }

    void skipContentOf(const std::string& name)
    {
        // Lowering keeps the length, so an offset found in this copy also fits html_ from pos_ on,
        // which readTag() has already moved past the opening tag. Without a closing tag everything
        // left is dropped.
        const std::string lowerRest = lowered(html_.substr(pos_));
        const std::size_t end = lowerRest.find("</" + name);
        if (end == std::string::npos) {
            pos_ = html_.size();
            return;
        }
        const std::size_t close = html_.find('>', pos_ + end);
        pos_ = close == std::string_view::npos ? html_.size() : close + 1;
    }

    std::string_view html_;
    std::size_t pos_ = 0;
    const TextFormat& base_;
    TextAlign paragraphAlign_;
    std::vector<std::pair<std::string, TextFormat>> formats_;  // open <b>, <i>, <u>, <font>
    bool breakPending_ = false;  // a </p> ends its line once more text follows
    StyledText text_;
};

}  // namespace

StyledText parseHtmlText(std::string_view html, const TextFormat& base)
{
    return HtmlReader(html, base).read();
}

// The entities written here are ones entityValue() knows, so parseHtmlText() turns them back into
// the same characters. Newlines pass through unchanged and would be read as line breaks.
std::string escapeHtml(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    for (const char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out.push_back(c);
        }
    }
    return out;
}

}  // namespace rt
