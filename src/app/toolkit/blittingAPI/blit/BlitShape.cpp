/*
 * Renders a rectangle of a sheet into a private pixel buffer, then stamps that buffer on a canvas.
 * The constructor fills the buffer through `update`, and `render` reads it without going back to
 * the sheet, so changes to a held display object show only after another `update`. With the cache,
 * a bitmap over the same buffer is placed by a matrix instead of being copied directly.
 */
#include "toolkit/blittingAPI/blit/BlitShape.h"

#include "runtime/display/DisplayObjectContainer.h"

#include <stdexcept>

namespace {

bool isEmptySheet(const BlitShape::Sheet& sheet)
{
    return std::visit([](const auto& held) { return held == nullptr; }, sheet);
}

}  // namespace

BlitShape::BlitShape(const Sheet& sheet, const rt::Rect& sourceRectangle, const rt::Rect& clipingRectangle,
                     rt::Point positionRenderPoint, bool withBitmapCache)
    : sourceRectangle_(sourceRectangle), clipingRectangle_(clipingRectangle), positionRenderPoint_(positionRenderPoint)
{
    if (isEmptySheet(sheet))
        throw std::invalid_argument(WRONG_SHEET_ERROR);
    // Fractions are cut off: a width of 10.7 makes a buffer 10 pixels wide.
    pixels_ = rt::BitmapData::create(static_cast<int>(sourceRectangle.width), static_cast<int>(sourceRectangle.height));
    if (!pixels_)
        throw std::invalid_argument("BlitShape: the source rectangle holds no pixel");
    // A sheet of pixels is copied, so that later changes of the sheet leave the shape as it was.
    if (const auto* bitmap = std::get_if<rt::BitmapDataPtr>(&sheet))
        sheet_ = (*bitmap)->clone();
    else
        sheet_ = sheet;
    if (withBitmapCache)
        bitmapCache_ = std::make_shared<rt::Bitmap>(pixels_, true);
    update();
}

BlitShapePtr BlitShape::getBlitShapeFromObject(const rt::DisplayObject& displayObject, bool withBitmapCache)
{
    rt::DisplayObjectContainer* parent = displayObject.parent();
    if (!parent)
        return nullptr;
    // The shape shares ownership of the parent, which it needs for later updates; a parent not
    // owned by a shared pointer gives nullptr.
    auto held = parent->weak_from_this().lock();
    if (!held)
        return nullptr;
    const rt::Rect area = displayObject.getBounds(parent);
    // An object with bounds (30, 40, 20, 10) gives that source area, a clipping rectangle (0, 0,
    // 20, 10) and the position (30, 40).
    return std::make_shared<BlitShape>(held, area, rt::Rect{0, 0, area.width, area.height}, rt::Point{area.x, area.y},
                                       withBitmapCache);
}

void BlitShape::update()
{
    if (!pixels_ || pixels_->disposed())
        return;
    pixels_->fillRect(clipingRectangle_, 0);
    // Pixels can be copied straight from the source rectangle. A display object is instead shifted
    // so that the rectangle's corner falls on the buffer's origin: a source at (30, 40) is moved
    // by (-30, -40).
    if (const auto* bitmap = std::get_if<rt::BitmapDataPtr>(&sheet_))
        pixels_->copyPixels(**bitmap, sourceRectangle_, {0, 0});
    else
        pixels_->draw(*std::get<rt::DisplayObjectPtr>(sheet_),
                      rt::Matrix::translation(-sourceRectangle_.x, -sourceRectangle_.y), true);
}

void BlitShape::render(rt::BitmapData& canvas) const
{
    if (!pixels_)
        return;
    if (bitmapCache_)
        renderCached(canvas);
    else
        canvas.copyPixels(*pixels_, clipingRectangle_, positionRenderPoint_, true);
}

void BlitShape::renderCached(rt::BitmapData& canvas) const
{
    auto placed = rt::BitmapData::create(canvas.width(), canvas.height());
    auto blank = rt::BitmapData::create(canvas.width(), canvas.height());
    if (!placed || !blank)
        return;
    rt::Sprite holder;
    holder.addChild(bitmapCache_);
    // The placement comes before the move, so it doesn't affect the position: with a scale of 2
    // and the position (30, 40), the bitmap's corner lands at (30, 40), not (60, 80).
    bitmapCache_->setMatrix(cachePlacement_.value_or(rt::Matrix{}).followedBy(
        rt::Matrix::translation(positionRenderPoint_.x, positionRenderPoint_.y)));
    placed->draw(holder);
    holder.removeChild(*bitmapCache_);
    // Where the placed picture left any pixel: that area replaces the canvas's.
    const rt::Rect drawn = placed->differingArea(*blank);
    // The area is a rectangle around the drawn pixels, so transparent ones inside it replace the
    // canvas's too. An empty area means nothing landed on the canvas.
    if (!drawn.isEmpty())
        canvas.copyPixels(*placed, drawn, {drawn.x, drawn.y});
}

void BlitShape::dispose()
{
    clipingRectangle_ = {};
    positionRenderPoint_ = {};
    // The pointer stays set after this, which is why `update` also asks whether the buffer is
    // disposed.
    if (pixels_)
        pixels_->dispose();
}

void BlitShape::setFrameIndex(int index)
{
    // The first value other than 0 stays: after 3, a call with 5 changes nothing.
    if (frameIndex_ == 0)
        frameIndex_ = index;
}
