/*
 * Lays styled text out with one QTextLayout per paragraph, then measures, paints and finds the
 * caret from the stored lines. layOut fills the shared state and replaces what an earlier call
 * left; before it runs there is nothing to paint. Lines are stored at x 0 with y running on
 * through the paragraphs, and paint and caretRect add the same alignment shift for the width they
 * are given. Caret positions count UTF-16 units, not the UTF-8 bytes of the input.
 */
#include "runtime/text/TextLayout.h"

#include "base/PaintContext.h"
#include "base/QtApplication.h"
#include "runtime/text/FontFace.h"

#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace rt {
namespace {

// Lines without wrapping are laid out this wide; alignment happens when drawing.
constexpr double kUnboundedWidth = 1e7;

QFont qtFont(const TextFormat& format)
{
    const FontFace face = resolveFontFace(format.font, format.bold);
    QFont font(QString::fromStdString(face.family));
    // Qt refuses pixel sizes of zero or less, so the rounded size is kept at 1 or more: 12.5 gives
    // 13 and 0.3 gives 1.
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(format.size))));
    font.setBold(face.bold);
    font.setItalic(format.italic);
    font.setUnderline(format.underline);
    if (format.letterSpacing != 0)
        font.setLetterSpacing(QFont::AbsoluteSpacing, format.letterSpacing);
    // Unhinted outlines keep the metrics proportional to the size, so a symbol
    // scaled up draws the same lines as at design size.
    font.setHintingPreference(QFont::PreferNoHinting);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QTextCharFormat charFormat(const TextFormat& format)
{
    QTextCharFormat f;
    f.setFont(qtFont(format));
    // Text is opaque whatever the top byte holds: 0x00336699 becomes 0xFF336699.
    f.setForeground(QColor::fromRgb(format.color | 0xFF000000u));
    return f;
}

}  // namespace

struct TextLayout::Impl {
    struct Paragraph {
        std::unique_ptr<QTextLayout> layout;
        TextAlign align;
        int start;  // UTF-16 position of the paragraph in the plain text
    };
    std::vector<Paragraph> paragraphs;
    double width = 0;
    double height = 0;
    int lines = 0;

    double alignOffset(const Paragraph& paragraph, const QTextLine& line, double alignWidth) const
    {
        const double spare = alignWidth - line.naturalTextWidth();
        switch (paragraph.align) {
        case TextAlign::Center: return spare / 2;
        case TextAlign::Right: return spare;
        case TextAlign::Left:
        case TextAlign::Justify: return 0;  // justified lines are stretched by Qt
        }
        return 0;
    }
};

TextLayout::TextLayout() : impl_(std::make_unique<Impl>()) {}
TextLayout::~TextLayout() = default;
TextLayout::TextLayout(TextLayout&&) noexcept = default;
TextLayout& TextLayout::operator=(TextLayout&&) noexcept = default;

void TextLayout::layOut(const StyledText& text, std::optional<double> wrapWidth)
{
    detail::ensureQtApplication(false);  // fonts need the application object
    Impl& d = *impl_;
    d.paragraphs.clear();
    d.width = 0;
    d.lines = 0;
    double y = 0;
    int start = 0;
    for (const auto& paragraph : text) {
        QString string;
        QList<QTextLayout::FormatRange> ranges;
        for (const auto& run : paragraph.runs) {
            const QString part = QString::fromStdString(run.text);
            // Ranges count UTF-16 units, so offset and length come from the converted strings,
            // before the part is appended. The size of run.text would count bytes and drift after
            // the first non-ASCII letter.
            ranges.append({static_cast<int>(string.size()), static_cast<int>(part.size()), charFormat(run.format)});
            string += part;
        }
        auto layout = std::make_unique<QTextLayout>(string, qtFont(paragraph.format));
        QTextOption option;
        option.setUseDesignMetrics(true);
        option.setWrapMode(wrapWidth ? QTextOption::WrapAtWordBoundaryOrAnywhere : QTextOption::NoWrap);
        // Center and Right stay left aligned here, because alignOffset shifts them later and Qt's
        // own shift would come on top.
        option.setAlignment(wrapWidth && paragraph.format.align == TextAlign::Justify ? Qt::AlignJustify : Qt::AlignLeft);
        layout->setTextOption(option);
        layout->setFormats(ranges);
        layout->setCacheEnabled(true);
        layout->beginLayout();
        // Qt makes one line even for an empty string, so an empty paragraph keeps its height.
        // setLineWidth is what fills a line with text; height and natural width must be read after
        // it.
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            line.setLineWidth(wrapWidth ? std::max(0.0, *wrapWidth) : kUnboundedWidth);
            if (d.lines > 0)
                y += paragraph.format.leading;
            line.setPosition(QPointF(0, y));
            y += line.height();
            d.width = std::max(d.width, line.naturalTextWidth());
            ++d.lines;
        }
        layout->endLayout();
        d.paragraphs.push_back({std::move(layout), paragraph.format.align, start});
        // The extra 1 counts the line break that plainText puts between paragraphs: after "ab" at
        // 0 the next one starts at 3.
        start += static_cast<int>(string.size()) + 1;
    }
    d.height = y;
}

double TextLayout::width() const { return impl_->width; }
double TextLayout::height() const { return impl_->height; }
int TextLayout::lineCount() const { return impl_->lines; }

void TextLayout::paint(detail::PaintContext& ctx, Point origin, double alignWidth) const
{
    QPainter& painter = ctx.painter();
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    for (const auto& paragraph : impl_->paragraphs) {
        for (int i = 0; i < paragraph.layout->lineCount(); ++i) {
            const QTextLine line = paragraph.layout->lineAt(i);
            line.draw(&painter, QPointF(origin.x + impl_->alignOffset(paragraph, line, alignWidth), origin.y));
        }
    }
}

Rect TextLayout::caretRect(int position, double alignWidth) const
{
    const auto& paragraphs = impl_->paragraphs;
    if (paragraphs.empty())
        return {};
    // Finds the first paragraph starting after the position; the one before it holds the caret.
    // With starts 0 and 3, position 2 is the end of the first paragraph and 3 the beginning of the
    // second.
    auto it = std::upper_bound(paragraphs.begin(), paragraphs.end(), position,
                               [](int pos, const Impl::Paragraph& p) { return pos < p.start; });
    const auto& paragraph = it == paragraphs.begin() ? paragraphs.front() : *std::prev(it);
    const int length = static_cast<int>(paragraph.layout->text().size());
    // A position before or past the text lands on its nearest end.
    const int inParagraph = std::clamp(position - paragraph.start, 0, length);
    QTextLine line = paragraph.layout->lineForTextPosition(inParagraph);
    if (!line.isValid())
        line = paragraph.layout->lineAt(paragraph.layout->lineCount() - 1);
    if (!line.isValid())
        return {};
    const double x = line.cursorToX(inParagraph) + impl_->alignOffset(paragraph, line, alignWidth);
    return {x, line.y(), 0, line.height()};
}

}  // namespace rt
