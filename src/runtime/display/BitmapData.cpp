#include "runtime/display/BitmapData.h"

#include "base/PaintContext.h"
#include "display/BitmapDataAccess.h"
#include "display/ColorMatrixFilter.h"
#include "display/Painter.h"
#include "display/RenderMarksAccess.h"

#include <QPainter>
#include <QRegion>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace rt {

struct BitmapData::Impl {
    static constexpr int kMaxUncheckedRects = 16;

    // Shared with the clones until one of them writes: Qt copies the pixels then.
    QImage image;
    // Unknown until asked. Once known opaque, a change only marks its area as unchecked:
    // only that part is looked at again, not the whole buffer after each small change.
    mutable std::optional<bool> opaque;
    mutable QRegion uncheckedArea;
    // Each viewer knows its slot here (`Bitmap::viewerSlot_`).
    std::vector<Bitmap*> viewers;
    // Changes of the pixels so far.
    std::uint64_t writes = 0;

    explicit Impl(QImage i) : image(std::move(i)) {}

    // Called before every change of the pixels, with the pixels that may change: the
    // bitmaps that show the buffer draw that part again.
    void changing(const QRect& area)
    {
        ++writes;
        const QRect cut = area.intersected(image.rect());
        if (cut.isEmpty())
            return;
        if (opaque == true)
            markUnchecked(cut);
        else
            opaque.reset();
        const Rect changed{static_cast<double>(cut.x()), static_cast<double>(cut.y()), static_cast<double>(cut.width()),
                           static_cast<double>(cut.height())};
        for (Bitmap* viewer : viewers)
            detail::RenderMarksAccess::invalidateArea(*viewer, changed);
    }
    void changingAll() { changing(image.rect()); }

    void markUnchecked(const QRect& area)
    {
        uncheckedArea += area;
        // Many small changes (pixel by pixel) would make the region slow to grow.
        if (uncheckedArea.rectCount() > kMaxUncheckedRects)
            uncheckedArea = uncheckedArea.boundingRect();
    }
};

namespace {
bool withinLimits(std::int64_t w, std::int64_t h)
{
    return w >= 1 && h >= 1 && w <= BitmapData::kMaxSide && h <= BitmapData::kMaxSide && w * h <= BitmapData::kMaxPixels;
}

QRect toPixelRect(const Rect& r)
{
    return QRect(static_cast<int>(std::floor(r.x)), static_cast<int>(std::floor(r.y)),
                 static_cast<int>(std::floor(r.width)), static_cast<int>(std::floor(r.height)));
}

QPoint toPixelPoint(Point p)
{
    return QPoint(static_cast<int>(std::floor(p.x)), static_cast<int>(std::floor(p.y)));
}

// The pixels a drawing of `source` through `transform` may touch: its bounds, and
// the pixel that smoothing and antialiasing reach past them on every side.
QRect reachOf(const DisplayObject& source, const Matrix& transform)
{
    const Rect bounds = transform.mapRect(source.localBounds());
    if (bounds.isEmpty())
        return {};
    return QRectF(bounds.x, bounds.y, bounds.width, bounds.height).toAlignedRect().adjusted(-1, -1, 1, 1);
}
}  // namespace

BitmapData::BitmapData(std::unique_ptr<Impl> impl, bool transparent) : impl_(std::move(impl)), transparent_(transparent) {}

BitmapData::~BitmapData() = default;

BitmapDataPtr BitmapData::create(int width, int height, bool transparent, std::uint32_t fillArgb)
{
    if (!withinLimits(width, height))
        return nullptr;
    QImage image(width, height, QImage::Format_ARGB32_Premultiplied);
    if (image.isNull())
        return nullptr;  // out of memory
    const QRgb fill = transparent ? fillArgb : (fillArgb | 0xFF000000u);
    image.fill(QColor::fromRgba(fill));
    return BitmapDataPtr(new BitmapData(std::make_unique<Impl>(std::move(image)), transparent));
}

int BitmapData::width() const { return impl_->image.width(); }
int BitmapData::height() const { return impl_->image.height(); }

void BitmapData::dispose()
{
    if (disposed())
        return;
    impl_->changingAll();
    impl_->image = QImage();
}

bool BitmapData::disposed() const { return impl_->image.isNull(); }

std::uint32_t BitmapData::getPixel32(int x, int y) const
{
    const QImage& image = impl_->image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return 0;
    return qUnpremultiply(image.pixel(x, y));
}

void BitmapData::setPixel32(int x, int y, std::uint32_t argb)
{
    QImage& image = impl_->image;
    if (x < 0 || y < 0 || x >= image.width() || y >= image.height())
        return;
    impl_->changing(QRect(x, y, 1, 1));
    image.setPixel(x, y, qPremultiply(transparent_ ? argb : (argb | 0xFF000000u)));
}

void BitmapData::fillRect(const Rect& rect, std::uint32_t argb)
{
    if (disposed())
        return;
    impl_->changing(toPixelRect(rect));
    QPainter p(&impl_->image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.fillRect(toPixelRect(rect), QColor::fromRgba(transparent_ ? argb : (argb | 0xFF000000u)));
}

void BitmapData::copyPixels(const BitmapData& source, const Rect& sourceRect, Point dest, bool mergeAlpha)
{
    if (disposed() || source.disposed())
        return;
    const QRect from = toPixelRect(sourceRect);
    impl_->changing(QRect(toPixelPoint(dest), from.size()));
    QPainter p(&impl_->image);
    p.setCompositionMode(mergeAlpha ? QPainter::CompositionMode_SourceOver : QPainter::CompositionMode_Source);
    p.drawImage(toPixelPoint(dest), source.impl_->image, from);
}

void BitmapData::draw(const DisplayObject& source, const Matrix& transform, bool smoothing)
{
    if (disposed())
        return;
    impl_->changing(reachOf(source, transform));
    QPainter p(&impl_->image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing);
    p.setTransform(detail::toQt(transform));
    detail::paintContents(p, source, smoothing);
}

void BitmapData::applyColorMatrix(const BitmapData& source, const Rect& sourceRect, Point dest, const ColorMatrix& matrix)
{
    if (disposed() || source.disposed())
        return;
    QImage part = source.impl_->image.copy(toPixelRect(sourceRect));
    detail::applyColorMatrixInPlace(part, matrix);
    impl_->changing(QRect(toPixelPoint(dest), part.size()));
    QPainter p(&impl_->image);
    p.setCompositionMode(QPainter::CompositionMode_Source);
    p.drawImage(toPixelPoint(dest), part);
}

Rect BitmapData::differingArea(const BitmapData& other) const
{
    const QImage& mine = impl_->image;
    const QImage& theirs = other.impl_->image;
    if (mine.size() != theirs.size() || mine.format() != theirs.format())
        return rect();
    const int width = mine.width();
    int top = -1, bottom = -1, left = width, right = -1;
    for (int y = 0; y < mine.height(); ++y) {
        const auto* a = reinterpret_cast<const QRgb*>(mine.constScanLine(y));
        const auto* b = reinterpret_cast<const QRgb*>(theirs.constScanLine(y));
        if (a == b || std::equal(a, a + width, b))
            continue;
        if (top < 0)
            top = y;
        bottom = y;
        const int first = static_cast<int>(std::mismatch(a, a + width, b).first - a);
        int last = width - 1;
        while (a[last] == b[last])
            --last;
        left = std::min(left, first);
        right = std::max(right, last);
    }
    if (top < 0)
        return {};
    return {static_cast<double>(left), static_cast<double>(top), static_cast<double>(right - left + 1),
            static_cast<double>(bottom - top + 1)};
}

BitmapDataPtr BitmapData::clone() const
{
    return BitmapDataPtr(new BitmapData(std::make_unique<Impl>(impl_->image), transparent_));
}

bool BitmapData::savePng(const std::string& path) const
{
    return !disposed() && impl_->image.save(QString::fromStdString(path), "PNG");
}

namespace detail {

const QImage& BitmapDataAccess::image(const BitmapData& data) { return data.impl_->image; }

std::uint64_t BitmapDataAccess::writes(const BitmapData& data) { return data.impl_->writes; }

QImage& BitmapDataAccess::writableImage(BitmapData& data)
{
    data.impl_->changingAll();
    return data.impl_->image;
}

BitmapDataPtr BitmapDataAccess::wrap(QImage image, bool transparent)
{
    if (image.isNull() || !withinLimits(image.width(), image.height()))
        return nullptr;
    if (image.format() != QImage::Format_ARGB32_Premultiplied)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return BitmapDataPtr(new BitmapData(std::make_unique<BitmapData::Impl>(std::move(image)), transparent));
}

namespace {
bool opaqueWithin(const QImage& image, const QRect& area)
{
    for (int y = area.top(); y <= area.bottom(); ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y)) + area.left();
        if (!std::all_of(line, line + area.width(), [](QRgb px) { return qAlpha(px) == 255; }))
            return false;
    }
    return true;
}
}  // namespace

bool BitmapDataAccess::isOpaque(const BitmapData& data)
{
    const BitmapData::Impl& d = *data.impl_;
    if (d.image.isNull())
        return false;
    if (!d.opaque || !d.uncheckedArea.isEmpty()) {
        const QRegion toCheck = d.opaque ? d.uncheckedArea : QRegion(d.image.rect());
        d.opaque = std::all_of(toCheck.begin(), toCheck.end(), [&d](const QRect& area) { return opaqueWithin(d.image, area); });
        d.uncheckedArea = QRegion();
    }
    return *d.opaque;
}

void BitmapDataAccess::addViewer(BitmapData& data, Bitmap& bitmap)
{
    std::vector<Bitmap*>& viewers = data.impl_->viewers;
    bitmap.viewerSlot_ = viewers.size();
    viewers.push_back(&bitmap);
}

// The last viewer takes the slot of the one that goes.
void BitmapDataAccess::removeViewer(BitmapData& data, Bitmap& bitmap)
{
    std::vector<Bitmap*>& viewers = data.impl_->viewers;
    const std::size_t slot = bitmap.viewerSlot_;
    if (slot >= viewers.size() || viewers[slot] != &bitmap)
        return;
    viewers[slot] = viewers.back();
    viewers[slot]->viewerSlot_ = slot;
    viewers.pop_back();
}

}  // namespace detail
}  // namespace rt
