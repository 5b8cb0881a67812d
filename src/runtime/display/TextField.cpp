/*
 * Keeps a text field's styled content, its box and the layout made from both. Text and format
 * changes go through setContent(), which skips equal content; relayout() then lays the text out
 * and, with auto-size on, fits the box to it. The box is kept in the field's own units, before
 * scaling, while setWidth() and setHeight() take sizes after scaling.
 */
#include "runtime/display/TextField.h"

#include "base/PaintContext.h"
#include "runtime/text/HtmlText.h"

#include <cmath>

namespace rt {

TextField::TextField()
{
    setContent(styledPlainText("", defaultFormat_));
}

TextField::TextField(const TextFieldSetup& setup, const Matrix& placement)
    : content_(styledPlainText(setup.text, setup.format)), html_(escapeHtml(setup.text)),
      defaultFormat_(setup.format), multiline_(setup.multiline), wordWrap_(setup.wordWrap)
{
    // The box as the setters take it, at the scale of 1 the field has before its placement.
    if (std::isfinite(setup.width))
        boxWidth_ = std::max(0.0, setup.width);
    if (std::isfinite(setup.height))
        boxHeight_ = std::max(0.0, setup.height);
    // The placement must be set before relayout(), which moves the field along this matrix when
    // auto-size shifts the box.
    setMatrix(placement);
    autoSize_ = setup.autoSize;
    relayout();
}

void TextField::setText(std::string_view text)
{
    html_ = escapeHtml(text);
    setContent(styledPlainText(text, defaultFormat_));
}

void TextField::setHtmlText(std::string html)
{
    StyledText content = parseHtmlText(html, defaultFormat_);
    // The source is kept even when the parsed content equals the old and setContent() returns
    // early.
    html_ = std::move(html);
    setContent(std::move(content));
}

void TextField::setTextFormat(const TextFormat& format)
{
    // Changes the present content only; defaultFormat_ stays, and later text starts from that.
    setContent(withFormat(content_, format));
}

void TextField::setTextColor(std::uint32_t rgb)
{
    defaultFormat_.color = rgb;
    // Works on a copy, so that setContent() can still compare it with the old content.
    StyledText recoloured = content_;
    for (auto& paragraph : recoloured) {
        paragraph.format.color = rgb;
        for (auto& run : paragraph.runs)
            run.format.color = rgb;
    }
    setContent(std::move(recoloured));
}

void TextField::setAutoSize(TextAutoSize mode)
{
    if (mode == autoSize_)
        return;
    autoSize_ = mode;
    relayout();
}

void TextField::setMultiline(bool on)
{
    if (on == multiline_)
        return;
    multiline_ = on;
    relayout();
}

void TextField::setWordWrap(bool on)
{
    if (on == wordWrap_)
        return;
    wordWrap_ = on;
    relayout();
}

void TextField::setWidth(double w)
{
    if (!std::isfinite(w))
        return;
    // At a scale of 2, a width of 100 gives a box of 50. A mirrored field has a negative scale,
    // hence abs(); at scale 0 the width is taken undivided.
    const double box = std::max(0.0, scaleX() == 0 ? w : w / std::abs(scaleX()));
    if (box == boxWidth_)
        return;
    boxWidth_ = box;
    relayout();
}

void TextField::setHeight(double h)
{
    if (!std::isfinite(h))
        return;
    const double box = std::max(0.0, scaleY() == 0 ? h : h / std::abs(scaleY()));
    if (box == boxHeight_)
        return;
    boxHeight_ = box;
    // Without auto-size the height does not affect the layout, so a redraw is enough. With it,
    // relayout() puts the fitted height back.
    if (autoSize_ != TextAutoSize::None)
        relayout();
    else
        invalidate();
}

// The layout is kept while the text, its formats and the box stay as they are.
void TextField::setContent(StyledText content)
{
    if (content == content_)
        return;
    content_ = std::move(content);
    relayout();
}

void TextField::relayout()
{
    invalidate();
    layout_.layOut(multiline_ ? content_ : joinedOnOneLine(content_),
                   wordWrap_ ? std::optional(innerWidth()) : std::nullopt);
    if (autoSize_ == TextAutoSize::None)
        return;
    boxHeight_ = layout_.height() + 2 * kGutter;
    // Wrapped text was laid out to the given width, so only the height is fitted.
    if (wordWrap_)
        return;
    const double fitted = layout_.width() + 2 * kGutter;
    // A box of 100 with fitted text of 60 shifts by 20 when centred and by 40 when the right edge
    // is kept. Text wider than the box gives a negative shift. This needs the old boxWidth_, so it
    // comes before the assignment below.
    const double shift = autoSize_ == TextAutoSize::Left     ? 0
                         : autoSize_ == TextAutoSize::Center ? (boxWidth_ - fitted) / 2
                                                             : boxWidth_ - fitted;
    boxWidth_ = fitted;
    // Move along the field's own x axis, so the kept edge stays put in the parent.
    const Matrix m = matrix();
    // With m.a = 2 and m.b = 0, a shift of 20 moves x by 40 and leaves y alone.
    setX(x() + m.a * shift);
    setY(y() + m.b * shift);
}

void TextField::paintContent(detail::PaintContext& ctx) const
{
    ctx.painter().setClipRect(QRectF(0, 0, boxWidth_, boxHeight_), Qt::IntersectClip);
    layout_.paint(ctx, {kGutter, kGutter}, innerWidth());
}

bool TextField::hitContent(Point local) const
{
    return contentBounds().contains(local);
}

Rect TextField::contentBounds() const
{
    return {0, 0, boxWidth_, boxHeight_};
}

}  // namespace rt
