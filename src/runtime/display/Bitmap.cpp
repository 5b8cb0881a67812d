#include "runtime/display/Bitmap.h"

#include "base/PaintContext.h"
#include "display/BitmapDataAccess.h"

#include <cmath>

namespace rt {

Bitmap::Bitmap(BitmapDataPtr data, bool smoothing) : data_(std::move(data)), smoothing_(smoothing)
{
    if (data_)
        detail::BitmapDataAccess::addViewer(*data_, *this);
}

Bitmap::~Bitmap()
{
    if (data_)
        detail::BitmapDataAccess::removeViewer(*data_, *this);
}

void Bitmap::setBitmapData(BitmapDataPtr data)
{
    if (data == data_)
        return;
    if (data_)
        detail::BitmapDataAccess::removeViewer(*data_, *this);
    data_ = std::move(data);
    if (data_)
        detail::BitmapDataAccess::addViewer(*data_, *this);
    invalidate();
}

std::uint32_t Bitmap::pixelAt(Point local) const
{
    if (!data_)
        return 0;
    return data_->getPixel32(static_cast<int>(std::floor(local.x)), static_cast<int>(std::floor(local.y)));
}

void Bitmap::paintContent(detail::PaintContext& ctx) const
{
    if (!data_ || data_->disposed())
        return;
    QPainter& p = ctx.painter();
    p.setTransform(detail::bitmapPlacement(p.transform(), pixelSnapping_));
    p.setRenderHint(QPainter::SmoothPixmapTransform, smoothing_ && ctx.smoothing());
    p.drawImage(QPointF(0, 0), detail::BitmapDataAccess::image(*data_));
}

bool Bitmap::hitContent(Point local) const
{
    return contentBounds().contains(local);
}

Rect Bitmap::contentBounds() const
{
    if (!data_ || data_->disposed())
        return {};
    return data_->rect();
}

}  // namespace rt
