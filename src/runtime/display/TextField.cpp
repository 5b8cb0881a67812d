#include "runtime/display/TextField.h"

#include "detail/PaintContext.h"
#include "runtime/text/HtmlText.h"

#include <cmath>

namespace rt {

TextField::TextField()
{
    setContent(styledPlainText("", defaultFormat_));
}

void TextField::setText(std::string_view text)
{
    html_ = escapeHtml(text);
    setContent(styledPlainText(text, defaultFormat_));
}

void TextField::setHtmlText(std::string html)
{
    StyledText content = parseHtmlText(html, defaultFormat_);
    html_ = std::move(html);
    setContent(std::move(content));
}

void TextField::setTextFormat(const TextFormat& format)
{
    setContent(withFormat(content_, format));
}

void TextField::setTextColor(std::uint32_t rgb)
{
    defaultFormat_.color = rgb;
    for (auto& paragraph : content_) {
        paragraph.format.color = rgb;
        for (auto& run : paragraph.runs)
            run.format.color = rgb;
    }
    relayout();
}

void TextField::setAutoSize(TextAutoSize mode)
{
    autoSize_ = mode;
    relayout();
}

void TextField::setMultiline(bool on)
{
    multiline_ = on;
    relayout();
}

void TextField::setWordWrap(bool on)
{
    wordWrap_ = on;
    relayout();
}

void TextField::setWidth(double w)
{
    if (!std::isfinite(w))
        return;
    boxWidth_ = std::max(0.0, scaleX() == 0 ? w : w / std::abs(scaleX()));
    relayout();
}

void TextField::setHeight(double h)
{
    if (!std::isfinite(h))
        return;
    boxHeight_ = std::max(0.0, scaleY() == 0 ? h : h / std::abs(scaleY()));
    if (autoSize_ != TextAutoSize::None)
        relayout();
}

void TextField::setContent(StyledText content)
{
    content_ = std::move(content);
    relayout();
}

void TextField::relayout()
{
    layout_.layOut(multiline_ ? content_ : joinedOnOneLine(content_),
                   wordWrap_ ? std::optional(innerWidth()) : std::nullopt);
    if (autoSize_ == TextAutoSize::None)
        return;
    boxHeight_ = layout_.height() + 2 * kGutter;
    if (wordWrap_)
        return;
    const double fitted = layout_.width() + 2 * kGutter;
    const double shift = autoSize_ == TextAutoSize::Left     ? 0
                         : autoSize_ == TextAutoSize::Center ? (boxWidth_ - fitted) / 2
                                                             : boxWidth_ - fitted;
    boxWidth_ = fitted;
    // Move along the field's own x axis, so the kept edge stays put in the parent.
    const Matrix m = matrix();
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
