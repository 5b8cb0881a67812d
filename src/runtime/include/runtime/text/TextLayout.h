#pragma once

#include "runtime/base/Geometry.h"
#include "runtime/text/StyledText.h"

#include <memory>
#include <optional>

namespace rt {

namespace detail {
class PaintContext;
}

// Styled text laid out in lines: its extent, its drawing and its caret places, all
// relative to the text's top-left corner. Sizes are unhinted, so the layout keeps
// its proportions at any drawing scale.
class TextLayout {
public:
    TextLayout();
    ~TextLayout();
    TextLayout(TextLayout&&) noexcept;
    TextLayout& operator=(TextLayout&&) noexcept;

    // Lays `text` out. With `wrapWidth`, lines break between words, or inside a word
    // longer than a line; without, only at the paragraphs' ends.
    void layOut(const StyledText& text, std::optional<double> wrapWidth);

    double width() const;   // the widest line
    double height() const;  // the lines' heights and the leading between them
    int lineCount() const;

    // Draws the lines with the text's top-left corner at `origin`, each line aligned
    // within `alignWidth` as its paragraph asks.
    void paint(detail::PaintContext& ctx, Point origin, double alignWidth) const;

    // Where a caret stands before `position`, counted in UTF-16 units of the plain
    // text with one unit per paragraph break: a rectangle of width 0 and the line's
    // height. Positions past the end stand at the end.
    Rect caretRect(int position, double alignWidth) const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace rt
