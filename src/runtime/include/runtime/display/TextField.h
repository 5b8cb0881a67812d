#pragma once

#include "runtime/base/TextFormat.h"
#include "runtime/display/DisplayObject.h"
#include "runtime/text/StyledText.h"
#include "runtime/text/TextLayout.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>

namespace rt {

// How a text field's box follows its text. `None` keeps the box; the others fit
// the box to the text, keeping its left edge, its centre or its right edge (with
// word wrap on, only the height follows and the left edge stays).
enum class TextAutoSize { None, Left, Center, Right };

// What a text field is made with: its box, its format, its modes and its text.
struct TextFieldSetup {
    double width = 100;
    double height = 100;
    TextFormat format;
    bool multiline = false;
    bool wordWrap = false;
    TextAutoSize autoSize = TextAutoSize::None;
    std::string text;
};

// A box of styled text. The text sits inside a 2-unit gutter on every side and is
// cut at the box's edges. The box is 100 x 100 until sized; setting the width or
// height changes the box, not the scale. A field that is not multiline shows line
// breaks as spaces.
class TextField : public DisplayObject {
public:
    static constexpr double kGutter = 2;

    TextField();
    // The field `setup` gives, placed by `placement` before it fits itself to its text,
    // its text laid out once (each setter would lay it out again).
    explicit TextField(const TextFieldSetup& setup, const Matrix& placement = {});

    // The text without formats; line breaks read as "\n".
    std::string text() const { return plainText(content_); }
    // Replaces the text; it takes the default format.
    void setText(std::string_view text);
    // The HTML last given to setHtmlText, or the plain text escaped as HTML.
    const std::string& htmlText() const { return html_; }
    // Replaces the text with simple HTML (see parseHtmlText), over the default format.
    void setHtmlText(std::string html);

    // The format of text set from now on.
    const TextFormat& defaultTextFormat() const { return defaultFormat_; }
    void setDefaultTextFormat(TextFormat format) { defaultFormat_ = std::move(format); }
    // Gives the whole current text `format`; the default format stays.
    void setTextFormat(const TextFormat& format);
    // The colour of the default format; setting it recolours the whole text too.
    std::uint32_t textColor() const { return defaultFormat_.color; }
    void setTextColor(std::uint32_t rgb);

    TextAutoSize autoSize() const { return autoSize_; }
    void setAutoSize(TextAutoSize mode);
    bool multiline() const { return multiline_; }
    void setMultiline(bool on);
    bool wordWrap() const { return wordWrap_; }
    // Lines break at the box's inner width.
    void setWordWrap(bool on);

    // The extent of the laid-out text, gutter excluded (an empty text has one line).
    double textWidth() const { return layout_.width(); }
    double textHeight() const { return layout_.height(); }
    int numLines() const { return layout_.lineCount(); }

    // Width and height read the box through the field's transform (the inherited
    // getters); these set the box so that, unrotated, they read `w` and `h`.
    void setWidth(double w) override;
    void setHeight(double h) override;

    void paintContent(detail::PaintContext& ctx) const override;
    // A text field hits on its whole box, glyphs or not.
    bool hitContent(Point local) const override;
    Rect contentBounds() const override;

private:
    void setContent(StyledText content);
    // Lays the text out again and fits the box when auto-sized.
    void relayout();
    double innerWidth() const { return std::max(0.0, boxWidth_ - 2 * kGutter); }

    StyledText content_;
    std::string html_;
    TextFormat defaultFormat_;
    TextAutoSize autoSize_ = TextAutoSize::None;
    bool multiline_ = false;
    bool wordWrap_ = false;
    double boxWidth_ = 100;
    double boxHeight_ = 100;
    TextLayout layout_;
};

using TextFieldPtr = std::shared_ptr<TextField>;

}  // namespace rt
